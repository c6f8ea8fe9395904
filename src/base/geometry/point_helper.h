// Distances between points, and the crossing of lines.
#pragma once

#include <QPointF>

namespace pavilune {

namespace PointHelper {

double Distance(QPointF a, QPointF b);
/// Nearer than `tolerance` on both axes.
bool Near(QPointF a, QPointF b, double tolerance);

} // namespace PointHelper

namespace IntersectHelper {

/// Where the endless lines a1-a2 and b1-b2 meet; (0, 0) when they are parallel.
QPointF GetIntersectionPoint(QPointF a1, QPointF a2, QPointF b1, QPointF b2);
/// Whether the segments a1-a2 and b1-b2 cross.
bool IsLineIntersect(QPointF a1, QPointF a2, QPointF b1, QPointF b2);

} // namespace IntersectHelper

} // namespace pavilune
