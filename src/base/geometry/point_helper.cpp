/*
 * Measures distances with QLineF and tests crossings by the side on which points lie.
 */
#include "base/geometry/point_helper.h"

#include <QLineF>

#include <cmath>

namespace pavilune {
namespace {

bool IsCounterClockwise(QPointF a, QPointF b, QPointF c)
{
    // Compares two slopes multiplied out, so a vertical line needs no division. Three points on
    // one line give false.
    return (c.y() - a.y()) * (b.x() - a.x()) > (b.y() - a.y()) * (c.x() - a.x());
}

} // namespace

double PointHelper::Distance(QPointF a, QPointF b)
{
    return QLineF(a, b).length();
}

bool PointHelper::Near(QPointF a, QPointF b, double tolerance)
{
    return std::abs(a.x() - b.x()) < tolerance && std::abs(a.y() - b.y()) < tolerance;
}

QPointF IntersectHelper::GetIntersectionPoint(QPointF a1, QPointF a2, QPointF b1, QPointF b2)
{
    QPointF point;
    return QLineF(a1, a2).intersects({b1, b2}, &point) == QLineF::NoIntersection ? QPointF() : point;
}

bool IntersectHelper::IsLineIntersect(QPointF a1, QPointF a2, QPointF b1, QPointF b2)
{
    // Segments cross when each has its ends on different sides of the other.
    return IsCounterClockwise(a1, b1, b2) != IsCounterClockwise(a2, b1, b2) &&
           IsCounterClockwise(a1, a2, b1) != IsCounterClockwise(a1, a2, b2);
}

} // namespace pavilune
