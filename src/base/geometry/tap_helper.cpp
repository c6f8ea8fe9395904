/*
 * Compares how far a pointer moved with a fixed tolerance.
 */
#include "base/geometry/tap_helper.h"

#include "base/geometry/point_helper.h"

namespace pavilune::TapHelper {

bool IsTap(QPointF start, QPointF end)
{
    return PointHelper::Distance(start, end) < Tolerance;
}

bool IsTap(const QPolygonF& points, double zoom)
{
    // Each point covers one unit.
    const QSizeF extent = points.boundingRect().size() + QSizeF(1, 1);
    // Width and height are added; at zoom 2 they may come to 15 units.
    return points.isEmpty() || extent.width() + extent.height() <= Tolerance / zoom;
}

} // namespace pavilune::TapHelper
