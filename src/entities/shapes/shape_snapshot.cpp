/*
 * Turns a shape chunk into a kind, a geometry and a pen, and writes them back. Both directions
 * follow one order: the kind's name, the points, the pen, and the angle if the shape is rotated.
 * GetPoints and FromPoints undo each other, and have to change together.
 */
#include "entities/shapes/shape_snapshot.h"

#include "base/geometry/point_helper.h"
#include "entities/shapes/drawing_shape_session.h"
#include "platform/error.h"
#include "storage/chunks/chunk_scan.h"
#include "storage/chunks/reader.h"
#include "storage/chunks/writer.h"

namespace pavilune {
namespace {

constexpr QByteArrayView PlainChunk = "sSHP";
constexpr QByteArrayView RotatedChunk = "rSHP";

/// A circle is stored as its centre and its rightmost point, any other shape as its corners.
QPolygonF GetPoints(const ShapeKind& kind, const EntityGeometry& geometry)
{
    if (kind.shapeClass != ShapeClass::Circle)
        return {geometry.p1, geometry.p2};
    const QRectF square = geometry.GetSourceRectangle();
    const double radius = square.width() / 2;
    // A square at (10, 20) that is 40 wide has the radius 20, so the centre (30, 40) and the point
    // (50, 40) are stored.
    const QPointF center = square.topLeft() + QPointF(radius, radius);
    return {center, center + QPointF(radius, 0)};
}

EntityGeometry FromPoints(const ShapeKind& kind, const QPolygonF& points)
{
    if (points.size() < 2)
        throw Error("The page file is damaged: a shape has too few points.");
    if (kind.shapeClass != ShapeClass::Circle)
        return {.p1 = points[0], .p2 = points[1]};
    // Only the distance counts, so the second point may lie in any direction. From (30, 40) and
    // (50, 40) come the radius 20 and the corners (10, 20) and (50, 60).
    const double radius = PointHelper::Distance(points[0], points[1]);
    return {.p1 = points[0] - QPointF(radius, radius), .p2 = points[0] + QPointF(radius, radius)};
}

} // namespace

bool ShapeSnapshot::IsShapeChunk(QByteArrayView type)
{
    return type == PlainChunk || type == RotatedChunk;
}

ShapeSnapshot ShapeSnapshot::FromBuffer(const Chunk& chunk)
{
    Reader reader(chunk.data);
    // The kind comes first because it tells how to read the points. An unknown name is replaced by
    // text, which has no ShapeKind, so both end in the error below.
    const ShapeKind* kind = ShapeKind::Find(ParseEntityType(reader.Byte2Text()).value_or(EntityType::text));
    if (!kind)
        throw Error("The page file holds a shape of an unknown kind.");
    EntityGeometry geometry = FromPoints(*kind, reader.Bytes2Points());
    const PenAttributes pen = reader.Bytes2Pen();
    // Only a rotated chunk has an angle after the pen. Otherwise the geometry keeps its default.
    if (chunk.type == RotatedChunk)
        geometry.rotateAngle = reader.Bytes2Int();
    return {*kind, geometry, pen};
}

void ShapeSnapshot::Paint(QPainter& painter) const
{
    DrawingShapeSession(painter).Draw(*this);
}

QByteArray ShapeSnapshot::ToBuffer() const
{
    Writer writer;
    writer.ConcatCountedText(NameOf(_kind->type)).Concat(GetPoints(*_kind, Geometry())).Concat(_pen);
    if (Geometry().IsRotated())
        return writer.Concat(Geometry().rotateAngle).CloseChunk(RotatedChunk).Buffer();
    return writer.CloseChunk(PlainChunk).Buffer();
}

} // namespace pavilune
