// Tells what lies inside one lasso, by the even-odd rule. The lasso's last point connects to its first.
#pragma once

#include <QPolygonF>

#include <vector>

namespace pavilune {

class PolylineSelector {
public:
    explicit PolylineSelector(const QPolygonF& lasso);

    bool AllPointsInsideSelection(const QPolygonF& points) const;

private:
    /// A side that is not horizontal: x = y * multiple + constant, between its two heights.
    struct Edge {
        double top;
        double bottom;
        double multiple;
        double constant;
    };

    bool IsPointInside(QPointF point) const;

    std::vector<Edge> _edges;
};

} // namespace pavilune
