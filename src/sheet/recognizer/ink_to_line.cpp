/*
 * Takes a stroke for a line when its bounding box is long and thin, first as it lies and then
 * turned flat. Level and upright lines run through the middle of the box, slanted ones between the
 * stroke's ends.
 */
#include "sheet/recognizer/placed_shape.h"

#include <QTransform>

#include <cmath>

namespace pavilune::InkToLine {
namespace {

constexpr double ShortestLine = 100;
constexpr double Slenderness = 15;

// A box of 160 by 10 passes, as 170 > 100 and 150 < 160; one of 160 by 12 fails, as 180 > 160.
bool IsLine(const QRectF& rect)
{
    return rect.width() + rect.height() > ShortestLine &&
           (rect.width() * Slenderness < rect.height() || rect.height() * Slenderness < rect.width());
}

/// Lays flat that diagonal of the bounds along which the stroke runs.
QTransform Flattening(const QPolygonF& points, const QRectF& rect)
{
    // Needs at least one point. The product is positive for a stroke that falls to the right,
    // since y grows downwards.
    const QPointF run = points.last() - points.first();
    const double diagonal = std::atan2(rect.height(), rect.width());
    return QTransform().rotateRadians(run.x() * run.y() > 0 ? -diagonal : diagonal);
}

} // namespace

std::optional<PlacedShape> GetLine(const QPolygonF& points)
{
    const QRectF rect = points.boundingRect();
    const QPointF center = rect.center();
    if (IsLine(rect) && rect.width() > rect.height())
        return PlacedShape{EntityType::line, {rect.left(), center.y()}, {rect.right(), center.y()}};
    if (IsLine(rect))
        return PlacedShape{EntityType::line, {center.x(), rect.top()}, {center.x(), rect.bottom()}};
    if (IsLine(Flattening(points, rect).map(points).boundingRect()))
        return PlacedShape{EntityType::line, points.first(), points.last()};
    return std::nullopt;
}

} // namespace pavilune::InkToLine
