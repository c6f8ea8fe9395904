#include "sheet/selection/adorners.h"

#include "base/geometry/point_helper.h"
#include "entities/pictures/picture.h"
#include "entities/shapes/shape.h"
#include "entities/vertex.h"
#include "platform/ui/theme.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace pavilune {
namespace {

constexpr QColor RotateColor(0x01, 0x57, 0x9B);
constexpr QColor ShadowColor(0, 0, 0, 40);
constexpr int HaloAlpha = 48;
constexpr int TraceAlpha = 20;
constexpr int CornerCount = 4;

// In screen pixels.
constexpr double Reach = Adorner::Size / 2;
constexpr double LineWidth = 1.5;
constexpr double RimWidth = 2;
constexpr double KnobRadius = 7;
constexpr double RotateRadius = 12;
constexpr QRectF CropBar(-11, -4, 22, 8);

QColor Accent(int alpha = 255)
{
    QColor accent = Theme::Colors().accent;
    accent.setAlpha(alpha);
    return accent;
}

QPolygonF CornersOf(const QRectF& rect)
{
    return QPolygonF({rect.topLeft(), rect.topRight(), rect.bottomRight(), rect.bottomLeft()});
}

/// From here on the painter's unit is a pixel of the screen. The result takes the page's points there.
QTransform UsePixels(QPainter& painter, double zoom)
{
    painter.scale(1 / zoom, 1 / zoom);
    return QTransform::fromScale(zoom, zoom);
}

/// The pale line beneath the dashes keeps them visible on pictures and on paper of any colour.
void PaintDashed(QPainter& painter, const QPolygonF& line)
{
    QColor beneath = Theme::Colors().surface;
    beneath.setAlphaF(0.7F);
    painter.setPen(QPen(beneath, LineWidth, Qt::SolidLine, Qt::FlatCap));
    painter.drawPolyline(line);

    QPen dashes(Accent(), LineWidth, Qt::CustomDashLine, Qt::FlatCap);
    dashes.setDashPattern({5, 3});
    painter.setPen(dashes);
    painter.drawPolyline(line);
}

void PaintKnob(QPainter& painter, const QRectF& rect, const QColor& fill, const QColor& rim)
{
    const auto draw = [&painter](const QRectF& knob) {
        painter.drawRoundedRect(knob, knob.height() / 2, knob.height() / 2);
    };
    painter.setPen(Qt::NoPen);
    painter.setBrush(ShadowColor);
    draw(rect.adjusted(-RimWidth, -RimWidth, RimWidth, RimWidth).translated(0, 0.5));
    painter.setPen(QPen(rim, RimWidth));
    painter.setBrush(fill);
    draw(rect);
}

QRectF Disc(double radius)
{
    return {-radius, -radius, 2 * radius, 2 * radius};
}

void PaintTurningArrow(QPainter& painter)
{
    constexpr double Radius = 5.5;
    constexpr double Start = -20;
    QPainterPath arrow;
    arrow.arcMoveTo(Disc(Radius), Start);
    arrow.arcTo(Disc(Radius), Start, -300);
    const QPointF tip = arrow.currentPosition() + QPointF(1.2, 1.4);
    arrow.lineTo(tip);
    arrow.addPolygon(QPolygonF({tip - QPointF(3.6, 0), tip, tip - QPointF(0, 3.6)}));
    painter.strokePath(arrow, QPen(Qt::white, LineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

/// At the painter's origin. `angle` is the frame's.
void PaintHandle(QPainter& painter, const Adorner& handle, double angle)
{
    if (handle.IsRotate()) {
        PaintKnob(painter, Disc(RotateRadius), RotateColor, Theme::IsDark() ? Qt::white : RotateColor);
        PaintTurningArrow(painter);
    } else if (handle.IsCrop()) {
        painter.rotate(angle + 90 * (handle.index - Vertex::TopEdge));
        PaintKnob(painter, CropBar, Qt::white, Accent());
    } else {
        PaintKnob(painter, Disc(KnobRadius), Qt::white, Accent());
    }
}

} // namespace

bool Adorner::IsRotate() const
{
    return index == Vertex::TopLeft;
}

bool Adorner::IsCrop() const
{
    return index >= Vertex::TopEdge;
}

Adorners::Adorners(const QRectF& group) : _frame(CornersOf(group))
{
    PlaceHandles(false);
}

Adorners::Adorners(const Entity& entity)
{
    const EntityGeometry& geometry = entity.Geometry();
    _frame = geometry.GetAbsoluteRotateTransform().Matrix().map(CornersOf(geometry.GetBoundingRectangle()));
    if (const auto* shape = dynamic_cast<const Shape*>(&entity); shape && shape->Kind().IsLinear())
        _handles = {{Vertex::BottomLeft, geometry.p1}, {Vertex::TopRight, geometry.p2}};
    else
        PlaceHandles(dynamic_cast<const Picture*>(&entity) != nullptr);
}

void Adorners::PlaceHandles(bool withCrop)
{
    for (int corner = 0; corner < CornerCount; ++corner) {
        _handles.push_back({Vertex::TopLeft + corner, _frame[corner]});
        if (withCrop)
            _handles.push_back({Vertex::TopEdge + corner, (_frame[corner] + _frame[(corner + 1) % CornerCount]) / 2});
    }
}

Adorners Adorners::Transformed(const QTransform& transform) const
{
    Adorners moved = *this;
    moved._frame = transform.map(_frame);
    for (Adorner& handle : moved._handles)
        handle.center = transform.map(handle.center);
    return moved;
}

std::optional<Adorner> Adorners::HandleAt(QPointF point, double zoom) const
{
    const auto distance = [point](const Adorner& handle) { return PointHelper::Distance(handle.center, point); };
    const auto nearest = std::ranges::min_element(_handles, {}, distance);
    if (nearest == _handles.end() || distance(*nearest) > Reach / zoom)
        return std::nullopt;
    const QRectF inside = GrabArea(zoom);
    if (inside.contains(point) && distance(*nearest) > PointHelper::Distance(nearest->center, inside.center()) / 2)
        return std::nullopt;
    return *nearest;
}

QRectF Adorners::GrabArea(double zoom) const
{
    if (_frame.isEmpty())
        return {};
    const QRectF box = _frame.boundingRect();
    QRectF area({}, box.size().expandedTo(QSizeF(Reach, Reach) / zoom));
    area.moveCenter(box.center());
    return area;
}

QRectF Adorners::Extent(double zoom) const
{
    const double reach = Reach / zoom;
    return _frame.isEmpty() ? QRectF() : _frame.boundingRect().adjusted(-reach, -reach, reach, reach);
}

void Adorners::Paint(QPainter& painter, double zoom, std::optional<int> lit) const
{
    if (_frame.isEmpty())
        return;
    painter.save();
    const Adorners shown = Transformed(UsePixels(painter, zoom));
    PaintDashed(painter, QPolygonF(shown._frame) << shown._frame.first());

    const double angle = -QLineF(_frame[0], _frame[1]).angle();
    for (const Adorner& handle : shown._handles) {
        painter.save();
        painter.translate(handle.center);
        if (handle.index == lit) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(Accent(HaloAlpha));
            painter.drawEllipse(Disc(Reach));
        }
        PaintHandle(painter, handle, angle);
        painter.restore();
    }
    painter.restore();
}

void Adorners::PaintTrace(QPainter& painter, double zoom, const QPolygonF& trace)
{
    painter.save();
    const QPolygonF shown = UsePixels(painter, zoom).map(trace);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Accent(TraceAlpha));
    painter.drawPolygon(shown);
    PaintDashed(painter, shown);
    painter.restore();
}

} // namespace pavilune
