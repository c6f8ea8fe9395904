#include "editor/controls/pens/pen_button.h"

#include "base/color_helper.h"
#include "editor/controls/pens/color_size_flyout.h"
#include "editor/controls/pens/pen_art.h"
#include "platform/ui/flyout.h"
#include "platform/ui/metrics.h"
#include "services/dictionary.h"
#include "setting/settings_current.h"

#include <QPainter>

#include <utility>

namespace pavilune::editor {

namespace {

/// How far the tip of a pen at rest is from the top, and how much the selected one rises.
constexpr double RestingTip = 10;
constexpr double Rise = 7;
constexpr int RiseMilliseconds = 120;
constexpr double DisabledOpacity = 0.4;

} // namespace

PenButton::PenButton(const PenAttributes& pen) : PaintedButton({})
{
    SetPenAttributes(pen);
    // A stored pen shows in its colour on the paper that it was stored on.
    _pen.given = pen.given;
    if (pen.given)
        _shownOn = pen.given->paper;
    _rise.setStartValue(0.0);
    _rise.setEndValue(1.0);
    _rise.setDuration(RiseMilliseconds);
    _rise.setEasingCurve(QEasingCurve::InOutQuad);

    connect(&_rise, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
    connect(this, &PenButton::toggled, this, &PenButton::Slide);
    connect(this, &PenButton::RightTapped, this, &PenButton::OpenEditor);
    connect(this, &PenButton::clicked, this, [this] {
        if (isChecked())
            OpenEditor();
        emit Selected();
    });
}

void PenButton::SetPenAttributes(const PenAttributes& pen)
{
    _pen = pen;
    _pen.given.reset();
    _shownOn = QColor();
    SetName(Dictionary::GetString("Pen/Name", PenArt::NameOf(pen.type), QString::number(pen.size)));
    update();
}

void PenButton::InvertIfBackgroundColor()
{
    const QColor paper = SettingsCurrent::Paper().backgroundColor;
    if (_shownOn.isValid() && _shownOn.rgba() == paper.rgba())
        return;
    _pen.color = ColorHelper::Repapered(_pen.given, _pen.color, std::exchange(_shownOn, paper), paper);
    update();
}

void PenButton::PaintFace(QPainter& painter)
{
    const double raised = _rise.state() == QAbstractAnimation::Running ? _rise.currentValue().toDouble() : isChecked();
    painter.setOpacity(isEnabled() ? 1 : DisabledOpacity);
    PenArt::Paint(painter, {width() / 2.0, RestingTip - raised * Rise}, _pen);
}

QRect PenButton::PanelRect() const
{
    // A button that reaches down to the edge of its bar is a tab on that edge.
    return rect().adjusted(0, 0, 0, height() > Metrics::Target ? Metrics::Radius : 0);
}

void PenButton::OpenEditor()
{
    auto* editor = new ColorSizeFlyout(_pen);
    connect(editor, &ColorSizeFlyout::Updated, this, [this](const PenAttributes& pen) {
        SetPenAttributes(pen);
        // The user gave it on this paper.
        _shownOn = SettingsCurrent::Paper().backgroundColor;
        emit Updated(pen);
    });
    connect(editor, &ColorSizeFlyout::Selected, Flyout::Open(editor, this), &Flyout::Close);
}

void PenButton::Slide(bool up)
{
    if (!isVisible())
        return;
    _rise.setDirection(up ? QAbstractAnimation::Forward : QAbstractAnimation::Backward);
    _rise.start();
}

} // namespace pavilune::editor
