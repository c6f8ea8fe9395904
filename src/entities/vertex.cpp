/*
 * Corners are numbered clockwise from the top left, so opposite and mirrored ones come from
 * remainders. An edge drag passes through GetTrimVector first and TrimRectangle second.
 */
#include "entities/vertex.h"

namespace pavilune::Vertex {

QPointF GetCorner(QPointF first, QPointF third, int vertex)
{
    switch (vertex) {
    case TopLeft:
        return first;
    case TopRight:
        return {third.x(), first.y()};
    case BottomRight:
        return third;
    default:
        return {first.x(), third.y()};
    }
}

QPointF GetCorner(const QRectF& rect, int vertex)
{
    return GetCorner(rect.topLeft(), rect.bottomRight(), vertex);
}

int GetOppositeVertex(int vertex)
{
    // Two corners on, counted from 1: corner 2 gives 7 % 4 + 1 = 4, corner 3 gives 8 % 4 + 1 = 1.
    return (vertex + 5) % 4 + 1;
}

QPointF GetOppositeCorner(const QRectF& rect, int vertex)
{
    return GetCorner(QRectF({}, rect.size()), GetOppositeVertex(vertex));
}

int RotateVertexBasedOnP1Position(QPointF p1, QPointF p2, int vertex)
{
    const bool left = p1.x() <= p2.x();
    const bool top = p1.y() <= p2.y();
    // With p1 at the bottom left, 1 swaps with 4 and 2 with 3; at the top right, 1 swaps with 2
    // and 3 with 4.
    if (left)
        return top ? vertex : (4 - vertex) % 4 + 1;
    return top ? (6 - vertex) % 4 + 1 : GetOppositeVertex(vertex);
}

bool IsLeft(int vertex)
{
    return vertex == TopLeft || vertex == BottomLeft;
}

QPointF GetTrimVector(QPointF delta, int edge)
{
    return edge == TopEdge || edge == BottomEdge ? QPointF(0, delta.y()) : QPointF(delta.x(), 0);
}

std::optional<QRectF> TrimRectangle(const QRectF& rect, QPointF trim, int edge)
{
    // A `trim` with both parts would move two edges. A result of zero width or height is still
    // returned.
    const QRectF trimmed = edge == TopEdge || edge == LeftEdge ? rect.adjusted(trim.x(), trim.y(), 0, 0)
                                                               : rect.adjusted(0, 0, trim.x(), trim.y());
    if (trimmed.width() < 0 || trimmed.height() < 0)
        return std::nullopt;
    return trimmed;
}

} // namespace pavilune::Vertex
