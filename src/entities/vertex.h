// The numbers of a rectangle's corners and edges, which are also the tags of the selection's handles, and the
// arithmetic on them.
#pragma once

#include <QPointF>
#include <QRectF>

#include <optional>

namespace pavilune::Vertex {

inline constexpr int TopLeft = 1;
inline constexpr int TopRight = 2;
inline constexpr int BottomRight = 3;
inline constexpr int BottomLeft = 4;
inline constexpr int TopEdge = 5;
inline constexpr int RightEdge = 6;
inline constexpr int BottomEdge = 7;
inline constexpr int LeftEdge = 8;

/// The corner of the rectangle that has `first` as corner 1 and `third` as corner 3. Any other number than 1 to 3
/// is read as 4.
QPointF GetCorner(QPointF first, QPointF third, int vertex);
QPointF GetCorner(const QRectF& rect, int vertex);

int GetOppositeVertex(int vertex);
/// Relative to the rectangle's own top-left corner.
QPointF GetOppositeCorner(const QRectF& rect, int vertex);

/// Turns the number of a corner on screen into its number in GetCorner(p1, p2, ...).
int RotateVertexBasedOnP1Position(QPointF p1, QPointF p2, int vertex);

/// Whether the corner lies on the left side.
bool IsLeft(int vertex);

/// The part of `delta` that moves `edge`.
QPointF GetTrimVector(QPointF delta, int edge);
/// `rect` with one edge moved by `trim`. Nothing when the edge would pass the opposite one.
std::optional<QRectF> TrimRectangle(const QRectF& rect, QPointF trim, int edge);

} // namespace pavilune::Vertex
