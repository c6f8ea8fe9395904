// The outlines of entities. Each is made from the corners where the drawing gesture began and ended, and is not
// rotated. A closed outline repeats its first point.
#pragma once

#include <QPolygonF>

namespace pavilune::Keypoints {

/// The rectangle.
QPolygonF Generic(QPointF p1, QPointF p2);
QPolygonF Line(QPointF p1, QPointF p2);
/// The apex is at the middle of p2's vertical edge.
QPolygonF TriangleRight(QPointF p1, QPointF p2);
/// The apex is at the middle of p2's horizontal edge.
QPolygonF TriangleUp(QPointF p1, QPointF p2);
/// The right angle is at (p1.x, p2.y).
QPolygonF TriangleRectangle(QPointF p1, QPointF p2);
/// Has a vertex at the middle of p1's horizontal edge. Empty for fewer than three sides.
QPolygonF Polygon(QPointF p1, QPointF p2, int sides);
QPolygonF Star(QPointF p1, QPointF p2);
QPolygonF Arrow(QPointF p1, QPointF p2);
QPolygonF ArrowDouble(QPointF p1, QPointF p2);
/// A ring that passes through p2, with a tail to p1.
QPolygonF Callout(QPointF p1, QPointF p2);
/// A rectangle with half circles as its ends.
QPolygonF Bullet(QPointF p1, QPointF p2);

} // namespace pavilune::Keypoints
