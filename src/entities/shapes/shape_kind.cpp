/*
 * Holds a constant table with one row for each kind of shape, and looks rows up by type. Drawing,
 * resizing and the chunk code all take their decisions from the row that Find returns. The table
 * lives as long as the program, so callers may keep pointers and references into it, as Shape
 * does.
 */
#include "entities/shapes/shape_kind.h"

#include "entities/keypoints.h"

#include <algorithm>

namespace pavilune {
namespace {

using enum EntityType;

constexpr bool Filled = true;

// An outline is a plain function pointer that takes two points and has no room for a number of
// sides. The template makes a separate function for each number, so Regular<5> fits the table as
// it is.
template <int Sides>
QPolygonF Regular(QPointF p1, QPointF p2)
{
    return Keypoints::Polygon(p1, p2, Sides);
}

// A row without a fourth value is not filled, by the default in ShapeKind. The class decides how a
// figure is drawn: only arrows and polygons are painted from their outline, so the ten points of a
// circle serve as key points and for its bounds, and don't make it look angular.
constexpr ShapeKind Kinds[] = {
    {line, ShapeClass::Line, Keypoints::Line},
    {linedashed, ShapeClass::Line, Keypoints::Line},
    {linedashdot, ShapeClass::Line, Keypoints::Line},
    {arrow, ShapeClass::Arrow, Keypoints::Arrow, Filled},
    {arrowdouble, ShapeClass::Arrow, Keypoints::ArrowDouble, Filled},
    {callout, ShapeClass::Arrow, Keypoints::Callout},
    {circle, ShapeClass::Circle, Regular<10>},
    {circlefill, ShapeClass::Circle, Regular<10>, Filled},
    {ellipse, ShapeClass::Ellipse, Keypoints::Generic},
    {ellipsefill, ShapeClass::Ellipse, Keypoints::Generic, Filled},
    {bullet, ShapeClass::Bullet, Keypoints::Bullet},
    {bulletfill, ShapeClass::Bullet, Keypoints::Bullet, Filled},
    {rect, ShapeClass::Rectangle, Keypoints::Generic},
    {rectfill, ShapeClass::Rectangle, Keypoints::Generic, Filled},
    {triangle, ShapeClass::Polygon, Keypoints::TriangleRight},
    {trianglefill, ShapeClass::Polygon, Keypoints::TriangleRight, Filled},
    {triangleup, ShapeClass::Polygon, Keypoints::TriangleUp},
    {triangleupfill, ShapeClass::Polygon, Keypoints::TriangleUp, Filled},
    {trianglerectangle, ShapeClass::Polygon, Keypoints::TriangleRectangle},
    {trianglerectanglefill, ShapeClass::Polygon, Keypoints::TriangleRectangle, Filled},
    {star, ShapeClass::Polygon, Keypoints::Star},
    {starfill, ShapeClass::Polygon, Keypoints::Star, Filled},
    {polygon3, ShapeClass::Polygon, Regular<3>},
    {polygonfill3, ShapeClass::Polygon, Regular<3>, Filled},
    {polygon4, ShapeClass::Polygon, Regular<4>},
    {polygonfill4, ShapeClass::Polygon, Regular<4>, Filled},
    {polygon5, ShapeClass::Polygon, Regular<5>},
    {polygonfill5, ShapeClass::Polygon, Regular<5>, Filled},
    {polygon6, ShapeClass::Polygon, Regular<6>},
    {polygonfill6, ShapeClass::Polygon, Regular<6>, Filled},
    {polygon7, ShapeClass::Polygon, Regular<7>},
    {polygonfill7, ShapeClass::Polygon, Regular<7>, Filled},
    {polygon8, ShapeClass::Polygon, Regular<8>},
    {polygonfill8, ShapeClass::Polygon, Regular<8>, Filled},
    {polygon9, ShapeClass::Polygon, Regular<9>},
    {polygonfill9, ShapeClass::Polygon, Regular<9>, Filled},
    {polygon10, ShapeClass::Polygon, Regular<10>},
    {polygonfill10, ShapeClass::Polygon, Regular<10>, Filled},
};
// A new EntityType without a row stops the build here. This compares numbers only, so every row
// needs a type of its own: Find returns the first match.
static_assert(std::size(Kinds) == EntityTypeCount - 1, "Every type but text is a shape");

} // namespace

const ShapeKind* ShapeKind::Find(EntityType type)
{
    const ShapeKind* kind = std::ranges::find(Kinds, type, &ShapeKind::type);
    // Text has no row, so it ends up at the end of the table like an unknown value. Callers must
    // expect null.
    return kind == std::end(Kinds) ? nullptr : kind;
}

} // namespace pavilune
