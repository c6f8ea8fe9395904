/*
 * Measures and resamples lists of points, taking the line between neighbouring points as straight.
 */
#include "platform/recognition/polyline.h"

#include <QLineF>

#include <algorithm>
#include <numeric>

namespace pavilune::Polyline {

double Length(const QPolygonF& line)
{
    double length = 0;
    for (qsizetype i = 1; i < line.size(); ++i)
        length += QLineF(line[i - 1], line[i]).length();
    return length;
}

QPolygonF Resampled(const QPolygonF& line, qsizetype count)
{
    if (line.size() < 2 || count < 2)
        return line;

    const double step = Length(line) / static_cast<double>(count - 1);
    QPolygonF points{line.first()};
    double walked = 0;
    for (qsizetype i = 1; i < line.size(); ++i) {
        const QLineF segment(line[i - 1], line[i]);
        const double length = segment.length();
        // From 0 to 10 with a count of 3, the step is 5 and one point lands at 5. A segment
        // without length adds nothing, because the strict comparison fails before the division by
        // zero.
        while (points.size() < count - 1 && step * static_cast<double>(points.size()) < walked + length)
            points.append(segment.pointAt((step * static_cast<double>(points.size()) - walked) / length));
        walked += length;
    }
    // Sets the end exactly, and fills up with it when the whole line has no length.
    points.resize(count, line.last());
    return points;
}

QPointF Mean(const QPolygonF& points)
{
    // Needs at least one point, as it divides by their count.
    return std::accumulate(points.begin(), points.end(), QPointF()) / static_cast<double>(points.size());
}

QRectF Bounds(const Polylines& lines)
{
    // Through corners, because a union of rectangles would drop the dots.
    QPolygonF corners;
    for (const QPolygonF& line : lines) {
        const QRectF bounds = line.boundingRect();
        corners << bounds.topLeft() << bounds.bottomRight();
    }
    return corners.boundingRect();
}

} // namespace pavilune::Polyline
