#include "entities/shapes/drawing_shape_session.h"

#include "base/geometry/rect_helper.h"
#include "entities/shapes/shape_snapshot.h"

#include <QPainter>

#include <algorithm>

namespace pavilune {
namespace {

/// A file may claim any size. Below 1, Qt would draw a hairline at every zoom.
int PenSizeOf(const ShapeSnapshot& shape)
{
    return std::max(shape.Pen().size, 1);
}

QPen PenOf(const ShapeSnapshot& shape)
{
    QPen pen(shape.Pen().color, PenSizeOf(shape), Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin);
    if (shape.Kind().type == EntityType::linedashed)
        pen.setDashPattern({4, 4});
    else if (shape.Kind().type == EntityType::linedashdot)
        pen.setDashPattern({4, 4, 1, 4});
    return pen;
}

QPolygonF OutlineOf(const ShapeSnapshot& shape)
{
    return shape.Kind().outline(shape.Geometry().p1, shape.Geometry().p2);
}

} // namespace

void DrawingShapeSession::Draw(const ShapeSnapshot& shape)
{
    _painter.save();
    _painter.setRenderHint(QPainter::Antialiasing);
    _painter.setTransform(shape.Geometry().GetAbsoluteRotateTransform().Matrix(), true);
    _painter.setPen(PenOf(shape));
    _painter.setBrush(shape.Kind().isFilled ? QBrush(shape.Pen().color) : QBrush());
    DrawFigure(shape);
    _painter.restore();
}

QRectF DrawingShapeSession::DrawnBounds(const ShapeSnapshot& shape)
{
    const EntityGeometry& geometry = shape.Geometry();
    const QRectF figure = QPolygonF(OutlineOf(shape) << geometry.p1 << geometry.p2).boundingRect();
    // One more for the smoothed edge.
    const double reach = PenSizeOf(shape) / 2.0 + 1;
    return geometry.GetAbsoluteRotateTransform().Matrix().mapRect(figure.adjusted(-reach, -reach, reach, reach));
}

void DrawingShapeSession::DrawFigure(const ShapeSnapshot& shape)
{
    switch (shape.Kind().shapeClass) {
    case ShapeClass::Line:
        _painter.drawLine(shape.Geometry().p1, shape.Geometry().p2);
        break;
    case ShapeClass::Arrow:
    case ShapeClass::Polygon:
        _painter.drawPolygon(OutlineOf(shape));
        break;
    case ShapeClass::Rectangle:
        _painter.drawRect(PrepareBox(shape));
        break;
    case ShapeClass::Bullet: {
        const QRectF box = PrepareBox(shape);
        _painter.drawRoundedRect(box, box.height() / 2, box.height() / 2);
        break;
    }
    case ShapeClass::Circle: {
        const QRectF box = PrepareBox(shape);
        const double radius = std::min(box.width(), box.height()) / 2;
        _painter.drawEllipse(box.center(), radius, radius);
        break;
    }
    case ShapeClass::Ellipse:
        _painter.drawEllipse(PrepareBox(shape));
        break;
    }
}

/// These figures stay inside their rectangle: a filled one has no outline, and an outline moves inward.
QRectF DrawingShapeSession::PrepareBox(const ShapeSnapshot& shape)
{
    const QRectF visible = shape.Geometry().GetBoundingRectangle();
    if (shape.Kind().isFilled) {
        _painter.setPen(Qt::NoPen);
        return visible;
    }
    const int inset = PenSizeOf(shape) / 2;
    const QRectF box = RectHelper::Offset(visible, inset);
    // A figure that is smaller than its pen can't shrink any further, and must stay where it is.
    return box.translated(visible.center() - box.center());
}

} // namespace pavilune
