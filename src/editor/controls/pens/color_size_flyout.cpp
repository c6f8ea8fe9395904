/*
 * Edits a pen held as one value: each control writes its own field into it and calls Announce,
 * which redraws the preview and emits Updated with the whole pen. The type buttons listen to that
 * same signal, so a new colour or size shows on all of them at once. Choosing a colour also emits
 * Selected, after Updated, so a listener already has the new pen by then.
 */
#include "editor/controls/pens/color_size_flyout.h"

#include "editor/controls/colors/colors_grid_view.h"
#include "editor/controls/common/painted_button.h"
#include "editor/controls/pens/pen_art.h"
#include "editor/controls/pens/stroke_preview.h"
#include "platform/ui/builders.h"
#include "platform/ui/metrics.h"
#include "services/dictionary.h"

#include <QLabel>
#include <QPainter>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>

namespace pavilune::editor {

namespace {

using Type = PenAttributes::Type;

constexpr int LargestSize = 50;
constexpr int SizeLabelWidth = 24;

/// Shows the pen as it would be with another type.
class TypeButton : public PaintedButton {
public:
    explicit TypeButton(Type type) : PaintedButton(PenArt::NameOf(type)), _type(type) { setMinimumSize(66, 64); }

    // Takes the colour and size of `pen` but keeps the button's own type, so that one call moves
    // the check mark and redraws the sample.
    void SetPen(const PenAttributes& pen)
    {
        setChecked(pen.type == _type);
        _pen = {.color = pen.color, .size = pen.size, .type = _type};
        update();
    }

protected:
    void PaintFace(QPainter& painter) override
    {
        constexpr int CaptionTop = 45;
        PaintCaption(painter, rect().adjusted(0, CaptionTop, 0, 0));
        // The caption is painted before this, as the clip would cut it off. The pen drawing ends
        // at y = 43, so a long or thick one can't run into the caption at 45.
        painter.setClipRect(0, 0, width(), CaptionTop - 2);
        PenArt::Paint(painter, {width() / 2.0, 6}, _pen);
    }

private:
    Type _type;
    PenAttributes _pen;
};

} // namespace

ColorSizeFlyout::ColorSizeFlyout(const PenAttributes& pen) : _pen(pen), _preview(new StrokePreview), _size(new QLabel)
{
    auto* column = NewFlushLayout<QVBoxLayout>(this, Metrics::Spacing);
    column->addWidget(_preview);
    column->addLayout(BuildTypes());
    column->addLayout(BuildSize());
    column->addWidget(BuildColors());
    // Shows the pen without announcing it, since nothing has been changed yet.
    ShowPen();
}

QLayout* ColorSizeFlyout::BuildTypes()
{
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    for (const Type type :
         {Type::Marker, Type::Pencil, Type::Calligraphy, Type::Highlighter, Type::HighlighterSquared}) {
        auto* button = new TypeButton(type);
        // Updated is emitted only on a change, so the button gets its first pen directly.
        button->SetPen(_pen);
        connect(this, &ColorSizeFlyout::Updated, button, &TypeButton::SetPen);
        connect(button, &TypeButton::clicked, this, [this, type] {
            _pen.type = type;
            Announce();
        });
        row->addWidget(button);
    }
    return row;
}

QLayout* ColorSizeFlyout::BuildSize()
{
    const QString name = Dictionary::GetString("Pen/Size");
    auto* slider = new QSlider(Qt::Horizontal);
    slider->setAccessibleName(name);
    // Selected ink may have been enlarged beyond any pen.
    slider->setRange(1, std::max(LargestSize, _pen.size));
    // Set after the range, since a slider holds its value within the range it has at the time: a
    // size of 120 would be cut to the default maximum of 99. Set before the connection, so that
    // opening the flyout doesn't count as a change of the pen.
    slider->setValue(_pen.size);
    // Follows valueChanged and not the release of the slider, so the preview and the listeners
    // keep up while it is being dragged.
    connect(slider, &QSlider::valueChanged, this, [this](int size) {
        _pen.size = size;
        Announce();
    });
    _size->setMinimumWidth(SizeLabelWidth);
    _size->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(Metrics::Padding, 0, Metrics::Padding, 0);
    row->setSpacing(Metrics::Padding);
    row->addWidget(new QLabel(name));
    row->addWidget(slider, 1);
    row->addWidget(_size);
    return row;
}

QWidget* ColorSizeFlyout::BuildColors()
{
    auto* colors = new ColorsGridView(Brushes::Palette::PenColors, _pen.color);
    connect(colors, &ColorsGridView::Updated, this, [this](const QColor& color) {
        _pen.color = color;
        Announce();
        emit Selected();
    });
    return colors;
}

void ColorSizeFlyout::ShowPen()
{
    _preview->SetPen(_pen);
    _size->setNum(_pen.size);
}

void ColorSizeFlyout::Announce()
{
    ShowPen();
    emit Updated(_pen);
}

} // namespace pavilune::editor
