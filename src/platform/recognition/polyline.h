// Measures of a line through points, as both recognisers need them.
#pragma once

#include <QPolygonF>

#include <vector>

namespace pavilune {

using Polylines = std::vector<QPolygonF>;

namespace Polyline {

/// No line of writing rises or falls more steeply than this over its length.
constexpr double SteepestLine = 0.3;

double Length(const QPolygonF& line);
/// `count` points at equal distances along the line, its two ends among them.
QPolygonF Resampled(const QPolygonF& line, qsizetype count);
QPointF Mean(const QPolygonF& points);
QRectF Bounds(const Polylines& lines);

} // namespace Polyline

} // namespace pavilune
