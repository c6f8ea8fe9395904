/*
 * Finds out which way a triangle points from the pen's headings near the start, the middle and the
 * end of the stroke. CourseOf takes the headings, Apply looks them up in a rule table, and Placed
 * turns the result into two corners of the bounding box. A stroke that fits no rule still becomes
 * an upright triangle in GetTriangle, but nothing in GetTriangleRectangle.
 */
#include "base/geometry/point_helper.h"
#include "platform/recognition/polyline.h"
#include "sheet/recognizer/placed_shape.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace pavilune::InkToTriangle {
namespace {

enum class Direction { Top, Right, Bottom, Left, BottomLeft, BottomRight, TopRight, TopLeft };
using enum Direction;

/// Where the pen was heading in the first, the middle and the last sixth of the stroke.
struct Course {
    Direction first;
    Direction middle;
    Direction last;
};

struct Rule {
    Direction first;
    Direction last;
    /// Where the apex points or, for the four diagonals, the corner of the right angle.
    Direction result;
    /// Any, when it is not given.
    std::optional<Direction> middle{};
};

// For the first row the pen climbs the left side, goes down to the apex at the right and comes
// home down and to the left. No row gives Top, which is what GetTriangle falls back on.
constexpr Rule ApexRules[] = {
    {Top, BottomLeft, Right}, {Top, BottomRight, Left}, {Bottom, TopLeft, Right}, {Bottom, TopRight, Left},
    {Right, TopLeft, Bottom}, {Left, TopRight, Bottom}, {TopLeft, Right, Bottom}, {BottomRight, Left, Bottom},
};

// The first rule that fits decides.
constexpr Rule RightAngleRules[] = {
    {Top, Right, BottomRight},
    {Top, BottomRight, Left, BottomLeft},
    {Top, BottomRight, TopRight},
    {Top, BottomLeft, Right, BottomRight},
    {Top, BottomLeft, TopLeft},
    {Top, Left, BottomLeft},
    {Bottom, TopRight, Left, TopLeft},
    {Bottom, TopRight, BottomRight},
    {Bottom, Right, TopRight},
    {Bottom, TopLeft, Right, TopRight},
    {Bottom, TopLeft, BottomLeft},
    {Bottom, Left, TopLeft},
    {Right, Top, TopLeft},
    {Right, Bottom, BottomLeft},
    {Right, BottomLeft, Top, TopLeft},
    {Right, BottomLeft, BottomRight},
    {Right, TopLeft, Bottom, BottomLeft},
    {Right, TopLeft, TopRight},
    {Left, BottomRight, Top, TopRight},
    {Left, BottomRight, BottomLeft},
    {Left, Bottom, BottomRight},
    {Left, TopRight, Bottom, BottomRight},
    {Left, TopRight, TopLeft},
    {Left, Top, TopRight},
};

// A heading counts as straight when its sideways part is under a fifth of the distance. From (0,
// 0) to (10, 100) the tolerance is about 20, so it is Bottom; to (30, 100) it is about 21, so it
// is BottomRight.
Direction GetDirection(QPointF from, QPointF to)
{
    const double tolerance = PointHelper::Distance(from, to) / 5;
    const bool down = from.y() < to.y();
    if (tolerance > std::abs(from.x() - to.x()))
        return down ? Bottom : Top;
    if (tolerance > std::abs(from.y() - to.y()))
        return from.x() < to.x() ? Right : Left;
    if (from.x() < to.x())
        return down ? BottomRight : TopRight;
    return down ? BottomLeft : TopLeft;
}

Course CourseOf(const QPolygonF& stroke)
{
    // Twelfths of the length, not of the points: those crowd wherever the pen lingers.
    const QPolygonF points = Polyline::Resampled(stroke, 13);
    // Thirteen points bound twelve equal steps, so each pair of points spans two steps, a sixth of
    // the stroke. The middle pair lies evenly about point 6, the half-way mark.
    return {GetDirection(points[0], points[2]), GetDirection(points[5], points[7]),
            GetDirection(points[10], points[12])};
}

std::optional<Direction> Apply(std::span<const Rule> rules, Course course)
{
    const auto rule = std::ranges::find_if(rules, [&](const Rule& row) {
        // A rule without a middle takes the course's own and so agrees with any. That is why rows
        // with a middle stand before the open row with the same first and last heading, which
        // would otherwise hide them.
        return row.first == course.first && row.last == course.last &&
               row.middle.value_or(course.middle) == course.middle;
    });
    return rule == rules.end() ? std::nullopt : std::optional(rule->result);
}

// The order of the two corners carries the orientation: Left and Right use the same corners,
// swapped. TopLeft leaves the switch for the final return.
PlacedShape Placed(Direction direction, const QRectF& rect)
{
    switch (direction) {
    case Top:
        return {EntityType::triangleup, rect.bottomLeft(), rect.topRight()};
    case Bottom:
        return {EntityType::triangleup, rect.topLeft(), rect.bottomRight()};
    case Right:
        return {EntityType::triangle, rect.topLeft(), rect.bottomRight()};
    case Left:
        return {EntityType::triangle, rect.bottomRight(), rect.topLeft()};
    case BottomLeft:
        return {EntityType::trianglerectangle, rect.topLeft(), rect.bottomRight()};
    case BottomRight:
        return {EntityType::trianglerectangle, rect.topRight(), rect.bottomLeft()};
    case TopRight:
        return {EntityType::trianglerectangle, rect.bottomRight(), rect.topLeft()};
    case TopLeft:
        break;
    }
    return {EntityType::trianglerectangle, rect.bottomLeft(), rect.topRight()};
}

} // namespace

PlacedShape GetTriangle(const QPolygonF& points)
{
    return Placed(Apply(ApexRules, CourseOf(points)).value_or(Top), points.boundingRect());
}

std::optional<PlacedShape> GetTriangleRectangle(const QPolygonF& points)
{
    // Up, then down the slope and home to the left matches {Top, Left, BottomLeft}, so the corners
    // become top left and bottom right.
    const auto direction = Apply(RightAngleRules, CourseOf(points));
    return direction ? std::optional(Placed(*direction, points.boundingRect())) : std::nullopt;
}

} // namespace pavilune::InkToTriangle
