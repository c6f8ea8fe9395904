/*
 * Works out where a cropped and rotated rectangle lies, and how transforms and dragged handles
 * change it. The corners and the crop window are stored unrotated, and the angle applies about the
 * centre of the visible part. Whatever moves that centre therefore shifts the whole entity on
 * screen, which the corner and crop drags make up for. Transforms and drags store corners through
 * SetCorners or SetBoundingRectangle, and both ignore a result that is not finite.
 */
#include "entities/entity_geometry.h"

#include "base/geometry/transform_helper.h"
#include "entities/vertex.h"

#include <cmath>

namespace pavilune {
namespace {

QPointF Turned(QPointF vector, double degrees)
{
    return QTransform().rotate(degrees).map(vector);
}

bool IsFinite(const QRectF& rect)
{
    // Right is left plus width and bottom is top plus height, so these two tests cover all four
    // numbers, and a sum that overflows as well.
    return std::isfinite(rect.right()) && std::isfinite(rect.bottom());
}

/// Keeps an entity as it is rather than let it become something that can neither be shown nor stored.
void SetCorners(EntityGeometry& geometry, QPointF p1, QPointF p2)
{
    if (!IsFinite(QRectF(p1, p2)))
        return;
    geometry.p1 = p1;
    geometry.p2 = p2;
}

} // namespace

QRectF EntityGeometry::GetBoundingRectangle() const
{
    const QRectF source = GetSourceRectangle();
    // The window travels with the source: a source at (100, 50) with the window (10, 20, 30, 40)
    // shows (110, 70, 30, 40).
    return IsCropped() ? clipRectangle.translated(source.topLeft()) : source;
}

QRectF EntityGeometry::GetAlignedBoundingRectangle() const
{
    return GetAbsoluteRotateTransform().Matrix().mapRect(GetBoundingRectangle());
}

QRectF EntityGeometry::GetClipRectangleValue() const
{
    return IsCropped() ? clipRectangle : QRectF({}, GetSourceRectangle().size());
}

void EntityGeometry::SetBoundingRectangle(const QRectF& rect)
{
    if (!IsFinite(rect))
        return;
    const QRectF target = rect.isNull() ? QRectF() : rect;
    // Has to run before the corners change, as it needs the old width. Going from 200 wide to 100
    // gives 0.5, and the window (20, 10, 100, 50) becomes (10, 5, 50, 25). An old width of zero
    // gives no finite scale, and the window is left alone.
    if (const double scale = target.width() / GetSourceRectangle().width(); std::isfinite(scale))
        SetClipRectangle({clipRectangle.topLeft() * scale, clipRectangle.size() * scale});

    // Looked up before p1 is overwritten, so a shape drawn from bottom right to top left keeps
    // that direction.
    const int corner = Vertex::RotateVertexBasedOnP1Position(p1, p2, Vertex::TopLeft);
    p1 = Vertex::GetCorner(target, corner);
    p2 = Vertex::GetCorner(target, Vertex::GetOppositeVertex(corner));
}

void EntityGeometry::SetP2Constrained(QPointF point)
{
    // The horizontal distance sets the side. From p1 (10, 10), the point (40, 15) gives p2 (40,
    // 40). A point level with p1 counts as above it, so (40, 10) gives (40, -20).
    const double side = std::abs(point.x() - p1.x());
    p2 = {point.x(), p1.y() + (point.y() > p1.y() ? side : -side)};
}

void EntityGeometry::TransformP1P2(const QTransform& transform)
{
    SetCorners(*this, transform.map(p1), transform.map(p2));
}

void EntityGeometry::TransformBoundingRectangle(const QTransform& transform)
{
    // Normalizing drops any mirroring by the transform; SetBoundingRectangle then gives p1 and p2
    // their old roles back.
    SetBoundingRectangle(QRectF(transform.map(p1), transform.map(p2)).normalized());
}

void EntityGeometry::TransformBoundingRectangleCenter(const QTransform& transform)
{
    const QPointF center = GetBoundingRectangle().center();
    const QPointF shift = transform.map(center) - center;
    SetCorners(*this, p1 + shift, p2 + shift);
}

void EntityGeometry::SetRotateAngleByPoint(QPointF point)
{
    rotateAngle = TransformHelper::ComputeRotationFromPoint(GetBoundingRectangle(), point);
}

RotateTransform EntityGeometry::GetAbsoluteRotateTransform() const
{
    return {rotateAngle, GetBoundingRectangle().center()};
}

RotateTransform EntityGeometry::GetRelativeRotateTransform() const
{
    return {rotateAngle, GetClipRectangleValue().center()};
}

void EntityGeometry::MoveCorner(QPointF delta, int vertex)
{
    const int moved = Vertex::RotateVertexBasedOnP1Position(p1, p2, vertex);
    const int fixed = Vertex::GetOppositeVertex(moved);
    // The centre of rotation moves by half the drag, so the fixed corner has to move too, to stay still on screen.
    const QPointF ownDelta = Turned(delta, -rotateAngle);
    // Unrotated, ownDelta equals delta, and the dragged corner takes all of it. At 90 degrees a
    // drag of (10, 0) has the ownDelta (0, -10): the dragged corner moves by (5, -5) and the fixed
    // one by (5, 5).
    const QPointF movedPoint = Vertex::GetCorner(p1, p2, moved) + (delta + ownDelta) / 2;
    const QPointF fixedPoint = Vertex::GetCorner(p1, p2, fixed) + (delta - ownDelta) / 2;
    SetCorners(*this, Vertex::GetCorner(movedPoint, fixedPoint, moved),
               Vertex::GetCorner(movedPoint, fixedPoint, fixed));
}

void EntityGeometry::MoveCornerConstrained(QPointF delta, int vertex)
{
    // Only the part of the drag along the entity's own width counts. On a width of 100, pulling a
    // right handle outward by 25 scales by 1.25.
    const double growth = Turned(delta, -rotateAngle).x() * (Vertex::IsLeft(vertex) ? -1 : 1);
    const double width = GetSourceRectangle().width();
    const QPointF fixed = Vertex::GetCorner(GetBoundingRectangle(), Vertex::GetOppositeVertex(vertex));
    // An even scale and a rotation can be swapped, so scaling the unrotated corners about this
    // point on screen holds the fixed corner still.
    const QPointF fixedOnScreen = GetAbsoluteRotateTransform().Matrix().map(fixed);
    if (const auto scale = TransformHelper::GetScaleTransform({}, fixedOnScreen, (width + growth) / width))
        TransformBoundingRectangle(scale->Matrix());
}

void EntityGeometry::MovePoint(QPointF delta, int vertex)
{
    if (Vertex::IsLeft(vertex))
        SetCorners(*this, p1 + delta, p2);
    else
        SetCorners(*this, p1, p2 + delta);
}

void EntityGeometry::Clip(QPointF delta, int edge)
{
    const QPointF trim = Vertex::GetTrimVector(Turned(delta, -rotateAngle), edge);
    const std::optional<QRectF> window = Vertex::TrimRectangle(GetClipRectangleValue(), trim, edge);
    // Leaves before anything is stored, so the corners never shift without their new window.
    if (!window || !IsFinite(*window))
        return;
    // Trimming moves the centre of rotation. This shift keeps the rest of the picture still on screen.
    const QPointF shift = (Turned(trim, rotateAngle) - trim) / 2;
    // A trim of (10, 0) at 90 degrees gives a shift of (-5, 5); without rotation the shift is
    // zero.
    SetCorners(*this, p1 + shift, p2 + shift);
    SetClipRectangle(*window);
}

} // namespace pavilune
