/*
 * Turns the lasso into sides once, then counts for each point the sides that pass on its left: an
 * odd count means inside. An empty lasso has no sides, so no point is inside it.
 */
#include "entities/polyline_selector.h"

#include <algorithm>

namespace pavilune {

PolylineSelector::PolylineSelector(const QPolygonF& lasso)
{
    for (qsizetype i = 0; i < lasso.size(); ++i) {
        const QPointF from = lasso[i];
        const QPointF to = lasso[(i + 1) % lasso.size()];
        // A horizontal side would make the division below one by zero.
        if (from.y() == to.y())
            continue;
        const double multiple = (to.x() - from.x()) / (to.y() - from.y());
        _edges.push_back({.top = std::min(from.y(), to.y()),
                          .bottom = std::max(from.y(), to.y()),
                          .multiple = multiple,
                          .constant = from.x() - from.y() * multiple});
    }
}

bool PolylineSelector::AllPointsInsideSelection(const QPolygonF& points) const
{
    return std::ranges::all_of(points, [this](QPointF point) { return IsPointInside(point); });
}

bool PolylineSelector::IsPointInside(QPointF point) const
{
    const auto passesOnTheLeft = [point](const Edge& edge) {
        // The top end is left out, so a corner where one side continues another counts once. A
        // side from (0, 0) to (10, 20) has the multiple 0.5: at height 10 it is at x = 5, and
        // counts for a point at x = 7.
        return edge.top < point.y() && point.y() <= edge.bottom &&
               point.y() * edge.multiple + edge.constant < point.x();
    };
    return std::ranges::count_if(_edges, passesOnTheLeft) % 2 == 1;
}

} // namespace pavilune
