// Unions and hit tests of rectangles. One without width and height counts as absent; a point on a border is outside.
#pragma once

#include <QRectF>

namespace pavilune::RectHelper {

/// Unlike QRectF::isEmpty, false for the rectangle round a horizontal or vertical line.
bool IsEmpty(const QRectF& rect);

QRectF Union(const QRectF& a, const QRectF& b);

template <typename... Rects>
QRectF Union(const QRectF& a, const QRectF& b, const QRectF& c, const Rects&... more)
{
    return Union(Union(a, b), c, more...);
}

/// Of any range of rectangles.
template <typename Rects>
QRectF Union(const Rects& rects)
{
    QRectF all;
    for (const QRectF& rect : rects)
        all = Union(all, rect);
    return all;
}

bool IsPointInside(const QRectF& rect, QPointF point, double tolerance = 0);
/// Whether `rect` lies inside the square that reaches `tolerance` from `point` on every side.
bool IsRectInsidePointToleranceBox(const QRectF& rect, QPointF point, double tolerance);

/// Shrinks by `offset` on every side, never below 1 x 1.
QRectF Offset(const QRectF& rect, double offset);

/// An area that is not wholly in the container moves to its centre, shrunk to fit but never enlarged.
QRectF ScaleAreaToFitIntoContainer(const QRectF& container, const QRectF& area);

} // namespace pavilune::RectHelper
