/*
 * Paints gradient layers with a knob on top, and turns pointer and key input into a wanted knob
 * position. Input does not move the knob by itself: MoveTo emits Moved, and the knob stays put
 * until the owner answers with Show.
 */
#include "editor/controls/colors/color_plane.h"

#include "editor/controls/colors/swatch.h"
#include "platform/ui/metrics.h"
#include "platform/ui/theme.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <map>

namespace pavilune::editor {

namespace {

constexpr double KeyStep = 0.02;

} // namespace

ColorPlane::ColorPlane(const QString& name, Qt::Orientations directions) : _directions(directions)
{
    setAccessibleName(name);
    setFocusPolicy(Qt::TabFocus);
}

void ColorPlane::Show(std::vector<QBrush> layers, QPointF knob, const QColor& knobColor)
{
    _layers = std::move(layers);
    _knob = {knob.x(), _directions.testFlag(Qt::Vertical) ? knob.y() : 0.5};
    _knobColor = knobColor;
    update();
}

void ColorPlane::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QRectF field = Field();
    for (const QBrush& layer : _layers) {
        painter.setBrush(layer);
        painter.drawRoundedRect(field, Metrics::Radius, Metrics::Radius);
    }
    const QPointF knob = field.topLeft() + QPointF(_knob.x() * field.width(), _knob.y() * field.height());
    Swatch::PaintDisc(painter, knob, KnobRadius, hasFocus() ? Theme::Colors().accent : Qt::white);
    Swatch::PaintDisc(painter, knob, KnobRadius - 3, _knobColor);
}

void ColorPlane::mousePressEvent(QMouseEvent* event)
{
    mouseMoveEvent(event);
}

void ColorPlane::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF inField = event->position() - Field().topLeft();
    // A drag can leave the field and give values below 0 or above 1; MoveTo limits them.
    MoveTo({inField.x() / Field().width(), inField.y() / Field().height()});
}

void ColorPlane::keyPressEvent(QKeyEvent* event)
{
    static const std::map<int, QPointF> directions{
        {Qt::Key_Left, {-1, 0}}, {Qt::Key_Right, {1, 0}}, {Qt::Key_Up, {0, -1}}, {Qt::Key_Down, {0, 1}}};
    if (const auto direction = directions.find(event->key()); direction != directions.end())
        MoveTo(_knob + direction->second * KeyStep);
    else
        event->ignore();
}

QRectF ColorPlane::Field() const
{
    // Inset by the knob's radius, so that the knob fits inside the widget even at 0 and 1.
    return rect().adjusted(KnobRadius, KnobRadius, -KnobRadius, -KnobRadius);
}

void ColorPlane::MoveTo(QPointF knob)
{
    // A key step right from 0.99 would give 1.01 and ends at 1.
    emit Moved({std::clamp(knob.x(), 0.0, 1.0), std::clamp(knob.y(), 0.0, 1.0)});
}

} // namespace pavilune::editor
