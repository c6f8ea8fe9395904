/*
 * Turns two points into the polygon of a shape. Closed outlines repeat their first point at the
 * end; arrows and the callout then add a line by appending points to a closed part. Y grows
 * downwards, as on screen. The order of p1 and p2 matters wherever a shape has a direction, while
 * the star and the bullet normalize their rectangle first and look the same either way.
 */
#include "entities/keypoints.h"

#include <QRectF>

#include <cmath>
#include <numbers>

namespace pavilune::Keypoints {
namespace {

using std::numbers::pi;

constexpr double ArrowHeadLength = 25;
constexpr double ArrowWingAngle = pi / 6;
constexpr double CalloutRadius = 35;
constexpr int CalloutSides = 30;
constexpr int StarCorners = 10;
constexpr int BulletEndSides = 10;

/// Angles grow clockwise on screen, from the right.
QPointF OnEllipse(QPointF center, QSizeF radii, double angle)
{
    return center + QPointF(std::cos(angle) * radii.width(), std::sin(angle) * radii.height());
}

QPointF OnCircle(QPointF center, double radius, double angle)
{
    return OnEllipse(center, {radius, radius}, angle);
}

double Direction(QPointF from, QPointF to)
{
    // Coinciding points give the angle 0, so an arrow without length points right.
    return std::atan2(to.y() - from.y(), to.x() - from.x());
}

QPolygonF Closed(QPolygonF points)
{
    // Needs at least one point, since front() of an empty polygon is undefined.
    const QPointF first = points.front();
    return points << first;
}

QPolygonF ArrowHead(QPointF tip, double direction)
{
    // The negative radius reaches back from the tip. With the tip at (100, 0) and direction 0 the
    // wings lie near (78.3, -12.5) and (78.3, 12.5).
    return Closed({tip, OnCircle(tip, -ArrowHeadLength, direction + ArrowWingAngle),
                   OnCircle(tip, -ArrowHeadLength, direction - ArrowWingAngle)});
}

/// Runs counter-clockwise on screen.
QPolygonF HalfCircle(QPointF center, double radius, double start)
{
    QPolygonF points;
    // Both ends count, so ten sides give eleven points.
    for (int i = 0; i <= BulletEndSides; ++i)
        points << OnCircle(center, radius, start - i * pi / BulletEndSides);
    return points;
}

} // namespace

QPolygonF Generic(QPointF p1, QPointF p2)
{
    return Closed({p1, {p2.x(), p1.y()}, p2, {p1.x(), p2.y()}});
}

QPolygonF Line(QPointF p1, QPointF p2)
{
    return {p1, p2};
}

QPolygonF TriangleRight(QPointF p1, QPointF p2)
{
    return Closed({p1, {p1.x(), p2.y()}, {p2.x(), (p1.y() + p2.y()) / 2}});
}

QPolygonF TriangleUp(QPointF p1, QPointF p2)
{
    // The base lies at the height of p1 and the tip at that of p2, so the triangle points down
    // when p2 is the lower one.
    return Closed({p1, {p2.x(), p1.y()}, {(p1.x() + p2.x()) / 2, p2.y()}});
}

QPolygonF TriangleRectangle(QPointF p1, QPointF p2)
{
    return Closed({p1, {p1.x(), p2.y()}, p2});
}

QPolygonF Polygon(QPointF p1, QPointF p2, int sides)
{
    if (sides < 3)
        return {};
    const QRectF rect = QRectF(p1, p2).normalized();
    // The first corner lies on the side of p1, at the bottom if p1 is lower, else at the top. Four
    // sides from (0, 0) to (100, 60) give (50, 0), (0, 30), (50, 60), (100, 30).
    const double start = p1.y() > p2.y() ? pi / 2 : -pi / 2;
    QPolygonF points;
    for (int i = 0; i < sides; ++i)
        points << OnEllipse(rect.center(), rect.size() / 2, start - 2 * pi * i / sides);
    return Closed(points);
}

QPolygonF Star(QPointF p1, QPointF p2)
{
    const QRectF rect = QRectF(p1, p2).normalized();
    QPolygonF points;
    // Even corners are the five tips; odd ones lie half as far from the center.
    for (int i = 0; i < StarCorners; ++i)
        points << OnEllipse(rect.center(), rect.size() / (i % 2 == 0 ? 2 : 4), 2 * pi * i / StarCorners - pi / 2);
    return Closed(points);
}

QPolygonF Arrow(QPointF p1, QPointF p2)
{
    return ArrowHead(p2, Direction(p1, p2)) << p1;
}

QPolygonF ArrowDouble(QPointF p1, QPointF p2)
{
    const double direction = Direction(p1, p2);
    QPolygonF tail = ArrowHead(p1, direction + pi);
    // The two heads mirror each other.
    tail.swapItemsAt(1, 2);
    // The first head ends at p2 and the tail starts at p1, so joining them draws the shaft.
    return ArrowHead(p2, direction) << tail;
}

QPolygonF Callout(QPointF p1, QPointF p2)
{
    const double direction = Direction(p1, p2);
    // The circle touches p2 from the side of p1, and the ring starts opposite p2, where the line
    // to p1 leaves it. From (0, 0) to (100, 0) the center is (65, 0) and the ring starts at (30,
    // 0).
    const QPointF center = OnCircle(p2, -CalloutRadius, direction);
    QPolygonF ring;
    for (int i = 0; i < CalloutSides; ++i)
        ring << OnCircle(center, -CalloutRadius, direction + 2 * pi * i / CalloutSides);
    return Closed(ring) << p1;
}

QPolygonF Bullet(QPointF p1, QPointF p2)
{
    const QRectF rect = QRectF(p1, p2).normalized();
    const double radius = rect.height() / 2;
    // The left end runs from top to bottom and the right one from bottom to top, so the joins form
    // the straight edges. A 100 by 40 box has its end centers at (20, 20) and (80, 20).
    return Closed(HalfCircle(rect.topLeft() + QPointF(radius, radius), radius, -pi / 2)
                  << HalfCircle(rect.topRight() + QPointF(-radius, radius), radius, pi / 2));
}

} // namespace pavilune::Keypoints
