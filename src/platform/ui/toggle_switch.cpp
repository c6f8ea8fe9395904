/*
 * Draws a checkable button as a label and a sliding knob, leaving click, keyboard and checked
 * state to QAbstractButton. A click changes the state first and then starts the animation, whose
 * steps only request repaints. paintEvent works out the knob's place from the checked state and
 * the animation's progress, so no position is stored.
 */
#include "platform/ui/toggle_switch.h"

#include "platform/ui/metrics.h"
#include "platform/ui/theme.h"

#include <QPainter>

namespace pavilune {
namespace {

constexpr QSize Track(40, 22);
constexpr int KnobRadius = 8;
/// Leaves room for the focus ring.
constexpr int Inset = 3;
constexpr int SlideMilliseconds = 120;

} // namespace

ToggleSwitch::ToggleSwitch(const QString& label, QWidget* parent) : QAbstractButton(parent)
{
    setText(label);
    setCheckable(true);
    // Tab alone gives focus, so a mouse click does not bring up the focus ring.
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    _slide.setStartValue(0.0);
    _slide.setEndValue(1.0);
    _slide.setDuration(SlideMilliseconds);
    _slide.setEasingCurve(QEasingCurve::OutCubic);
    connect(&_slide, &QVariantAnimation::valueChanged, this, [this] { update(); });
    // setChecked from code emits no clicked, so the knob then appears at its new end without
    // sliding.
    connect(this, &QAbstractButton::clicked, this, [this] { _slide.start(); });
}

QSize ToggleSwitch::sizeHint() const
{
    const int label = text().isEmpty() ? 0 : fontMetrics().horizontalAdvance(text()) + Metrics::Padding;
    // An empty label leaves 40 + 2 * 3 = 46 pixels.
    return {label + Track.width() + 2 * Inset, Metrics::Target};
}

void ToggleSwitch::paintEvent(QPaintEvent*)
{
    const Theme::Palette& colors = Theme::Colors();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(isEnabled() ? 1 : 0.4);
    painter.setPen(colors.text);
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, text());

    const QRectF track(QPointF(width() - Track.width() - Inset, (height() - Track.height()) / 2.0), Track);
    const qreal radius = track.height() / 2;
    // Drawn before a brush is set, so the ring stays hollow. Its 2.5 pixels plus half the pen's
    // width just fill the inset.
    if (hasFocus()) {
        painter.setPen(colors.accent);
        painter.drawRoundedRect(track.adjusted(-2.5, -2.5, 2.5, 2.5), radius + 2.5, radius + 2.5);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(isChecked() ? colors.accent : colors.outline);
    painter.drawRoundedRect(track, radius, radius);

    // A resting animation counts as arrived, which puts the knob at the end that the state calls
    // for.
    const qreal arrived = _slide.state() == QAbstractAnimation::Running ? _slide.currentValue().toReal() : 1;
    // The way is 40 - 22 = 18 pixels. At progress 0.25 the knob is 4.5 along when switching on,
    // and 13.5 when switching off.
    const qreal travel = (track.width() - 2 * radius) * (isChecked() ? arrived : 1 - arrived);
    painter.setBrush(colors.onAccent);
    painter.drawEllipse(QPointF(track.left() + radius + travel, track.center().y()), KnobRadius, KnobRadius);
}

} // namespace pavilune
