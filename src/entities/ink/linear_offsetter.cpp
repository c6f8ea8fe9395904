/*
 * Scales the segment's own vector until one axis matches the offset, which keeps the results on
 * its line.
 */
#include "entities/ink/linear_offsetter.h"

#include <algorithm>
#include <cmath>

namespace pavilune::LinearOffsetter {

QLineF Extend(QPointF p1, QPointF p2, double offset)
{
    const QPointF way = p2 - p1;
    const double longerAxis = std::max(std::abs(way.x()), std::abs(way.y()));
    // The longer axis gets the full offset: (0, 0) to (4, 3) with 2 becomes (-2, -1.5) to (6,
    // 4.5). A single point grows into a vertical line.
    const QPointF step = longerAxis > 0 ? way / longerAxis * offset : QPointF(0, offset);
    return {p1 - step, p2 + step};
}

QPointF StopShortOf(QPointF a, QPointF b, QPointF c, double offset)
{
    const QPointF way = b - a;
    const double alongX = std::abs(a.x() - c.x()) - offset;
    const double alongY = std::abs(a.y() - c.y()) - offset;
    // X is tried first. From (0, 0) towards (10, 5), with c at (8, 4) and offset 2, alongX is 6
    // and the result (6, 3).
    if (alongX > 0 && !qFuzzyIsNull(way.x()))
        return a + way * (alongX / std::abs(way.x()));
    if (alongY > 0 && !qFuzzyIsNull(way.y()))
        return a + way * (alongY / std::abs(way.y()));
    // Already within the offset: there is no way left to go.
    return a;
}

} // namespace pavilune::LinearOffsetter
