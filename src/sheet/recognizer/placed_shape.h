// What the recognisers of single figures find: a kind of shape, and where its two corner points go.
#pragma once

#include "base/entity_type.h"

#include <QPolygonF>

#include <optional>

namespace pavilune {

struct PlacedShape {
    EntityType type;
    QPointF p1;
    QPointF p2;
};

namespace InkToLine {

/// A nearly level or upright line is made exactly so.
std::optional<PlacedShape> GetLine(const QPolygonF& points);

} // namespace InkToLine

/// The way in which the pen set out and came home tells which way a triangle points.
namespace InkToTriangle {

PlacedShape GetTriangle(const QPolygonF& points);
std::optional<PlacedShape> GetTriangleRectangle(const QPolygonF& points);

} // namespace InkToTriangle

} // namespace pavilune
