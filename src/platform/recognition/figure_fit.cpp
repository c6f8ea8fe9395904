/*
 * Turns a hand-drawn stroke into a closed outline and measures how well an ellipse or a polygon
 * fits it. Outline::Of cuts the overshooting ends off, then moves, turns and stretches the loop
 * until its points spread like those of a unit circle. It gives up on strokes that are open, too
 * flat or do not circle their middle once. Both fits measure their error in that evened-out space,
 * so their results compare whatever the size, tilt or proportions of the drawing. Only the
 * polygon's corners are mapped back to the stroke's coordinates.
 */
#include "platform/recognition/figure_fit.h"

#include "platform/recognition/polyline.h"

#include <QLineF>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace pavilune {
namespace {

constexpr qsizetype StrokePoints = 160;
constexpr qsizetype OutlinePoints = 72;

// In parts of the stroke's length.
constexpr double LongestOvershoot = 0.3;
constexpr double WidestGap = 0.13;
constexpr double FlattestFigure = 0.1;

double Cross(QPointF a, QPointF b)
{
    // Twice the signed area of the triangle with the origin; the sign tells which way the turn
    // from a to b goes.
    return a.x() * b.y() - a.y() * b.x();
}

double Norm(QPointF point)
{
    return std::hypot(point.x(), point.y());
}

double DistanceToOutline(QPointF point, const QPolygonF& corners)
{
    double nearest = std::numeric_limits<double>::max();
    for (qsizetype i = 0; i < corners.size(); ++i) {
        const QPointF from = corners[i];
        const QPointF side = corners[(i + 1) % corners.size()] - from;
        // The lower limit keeps two equal corners from causing a division by zero. The clamp below
        // then measures to the end of a side when the point lies past it.
        const double along = QPointF::dotProduct(point - from, side) / std::max(QPointF::dotProduct(side, side), 1e-12);
        nearest = std::min(nearest, Norm(point - from - side * std::clamp(along, 0.0, 1.0)));
    }
    return nearest;
}

/// The stretch of the stroke between the two places, one near each end, where it comes closest to itself.
std::optional<QPolygonF> Loop(const QPolygonF& stroke)
{
    const QPolygonF points = Polyline::Resampled(stroke, StrokePoints);
    const double length = Polyline::Length(points);
    // 48 points: head and tail together give up at most 47, so at least 113 of the 160 remain.
    const auto reach = static_cast<qsizetype>(LongestOvershoot * StrokePoints);

    qsizetype first = 0;
    qsizetype last = StrokePoints - 1;
    double best = std::numeric_limits<double>::max();
    for (qsizetype head = 0; head < reach; ++head) {
        for (qsizetype tail = 0; head + tail < reach; ++tail) {
            const double gap = Norm(points[head] - points[StrokePoints - 1 - tail]) / length;
            // Cutting has a price, or a tiny gain would eat into the figure. Dropping 16 points
            // costs 0.015, so it must narrow the gap by more than 1.5% of the length.
            const double cost = gap + 0.15 * static_cast<double>(head + tail) / StrokePoints;
            if (cost < best) {
                best = cost;
                first = head;
                last = StrokePoints - 1 - tail;
            }
        }
    }

    QPolygonF loop = points.sliced(first, last - first + 1);
    // Measured against the whole stroke, cut ends included: at a length of 1000, a gap of up to
    // 130 still counts as closed.
    if (Norm(loop.first() - loop.last()) > WidestGap * length)
        return std::nullopt;
    return loop << loop.first();
}

/// The middle of a set of points, and the direction and size of their spread.
struct Spread {
    explicit Spread(const QPolygonF& points) : mean(Polyline::Mean(points))
    {
        double xx = 0;
        double xy = 0;
        double yy = 0;
        for (const QPointF point : points) {
            // Dividing by the root of the count makes the sums below averages, independent of how
            // many points there are.
            const QPointF offset = (point - mean) / std::sqrt(points.size());
            xx += offset.x() * offset.x();
            xy += offset.x() * offset.y();
            yy += offset.y() * offset.y();
        }
        // The square roots below are the half axes of an ellipse with this spread. Half axes 3 and
        // 1 give xx = 4.5 and yy = 0.5, a difference of 4, and so the roots of 9 and 1.
        const double difference = std::hypot(xx - yy, 2 * xy);
        angle = std::atan2(2 * xy, xx - yy) / 2;
        along = std::sqrt(xx + yy + difference);
        // For points on a line, rounding can push this slightly below zero, and the root would be
        // NaN.
        across = std::sqrt(std::max(0.0, xx + yy - difference));
    }

    QTransform FromUnitCircle() const
    {
        // QTransform applies the last call first: the circle is scaled, then turned, then moved.
        return QTransform().translate(mean.x(), mean.y()).rotateRadians(angle).scale(along, across);
    }

    QPointF mean;
    double angle = 0;
    double along = 0;
    double across = 0;
};

/// Whether the points go once round the origin, hardly ever turning back.
bool CirclesOnce(const QPolygonF& points)
{
    double turned = 0;
    double swept = 0;
    for (qsizetype i = 0; i < points.size(); ++i) {
        const QPointF next = points[(i + 1) % points.size()];
        const double step = std::atan2(Cross(points[i], next), QPointF::dotProduct(points[i], next));
        turned += step;
        swept += std::abs(step);
    }
    // A closed path turns by 0 when the origin lies outside, by a full circle when it goes round
    // once. The second limit rules out two rounds, and leaves about 27 degrees in all for turning
    // back.
    return std::abs(turned) > std::numbers::pi && swept < 2.3 * std::numbers::pi;
}

template <typename Distance>
double RootMeanSquare(const QPolygonF& points, Distance distance)
{
    double sum = 0;
    for (const QPointF point : points)
        sum += std::pow(distance(point), 2);
    return std::sqrt(sum / static_cast<double>(points.size()));
}

/// The places, in order, of the polygon of the largest area that has its corners among the points.
std::vector<qsizetype> LargestPolygon(const QPolygonF& points, int sides)
{
    const qsizetype count = points.size();
    const auto at = [&](qsizetype place) { return points[place % count]; };
    std::vector<qsizetype> best;
    double bestArea = -1;
    // Moving one corner at a time can get stuck on a smaller polygon, so several evenly spaced
    // starts are tried. With 72 points and 3 sides they are 0, 2 and so on up to 22.
    for (qsizetype start = 0; start < count / sides; start += 2) {
        std::vector<qsizetype> places(sides);
        for (int i = 0; i < sides; ++i)
            places[i] = start + i * count / sides;
        // Four rounds over the corners. Each moves to the point between its two neighbours that
        // lies farthest from the line joining them, which keeps the corners in order.
        for (int step = 0; step < 4 * sides; ++step) {
            const qsizetype before = places[(step + sides - 1) % sides];
            qsizetype& corner = places[step % sides];
            const QPointF base = at(places[(step + 1) % sides]) - at(before);
            const auto height = [&](qsizetype place) { return std::abs(Cross(base, at(place) - at(before))); };
            for (qsizetype place = (before + 1) % count; place != places[(step + 1) % sides];
                 place = (place + 1) % count)
                corner = height(place) > height(corner) ? place : corner;
        }
        // Twice the area, which is enough for comparing.
        double area = 0;
        for (int i = 0; i < sides; ++i)
            area += Cross(at(places[i]), at(places[(i + 1) % sides]));
        if (std::abs(area) > bestArea) {
            bestArea = std::abs(area);
            best = places;
        }
    }
    return best;
}

/// The straight line that runs best through the points from one corner to the next.
QLineF Side(const QPolygonF& points, qsizetype from, qsizetype to)
{
    QPolygonF run{points[from]};
    // Includes both corners and wraps past the last point to the first.
    for (qsizetype place = from; place != to;)
        run << points[place = (place + 1) % points.size()];
    // The direction of widest spread serves as the line, which works for upright sides too, where
    // fitting y to x would fail.
    const Spread spread(run);
    return {spread.mean, spread.mean + QPointF(std::cos(spread.angle), std::sin(spread.angle))};
}

} // namespace

std::optional<Outline> Outline::Of(const QPolygonF& stroke)
{
    const double length = Polyline::Length(stroke);
    // Rejects a length that is zero, infinite or NaN before Loop divides by it.
    const auto loop = std::isnormal(length) ? Loop(stroke) : std::nullopt;
    if (!loop)
        return std::nullopt;

    // Stretching changes how the points are spaced, and so their spread. A few rounds settle it.
    Outline outline;
    QPolygonF points = *loop;
    for (int round = 0; round < 3; ++round) {
        // The closed loop ends on its first point; leaving the last one out keeps that place from
        // counting twice.
        const Spread spread(Polyline::Resampled(points, StrokePoints).first(StrokePoints - 1));
        if (spread.across < FlattestFigure * spread.along)
            return std::nullopt;
        // The new step applies first, then those before it, so the product still leads all the way
        // back to the stroke.
        outline._toStroke = spread.FromUnitCircle() * outline._toStroke;
        // Starts from the original loop each time, so that rounding errors do not pile up.
        points = outline._toStroke.inverted().map(*loop);
    }
    outline._points = Polyline::Resampled(points, OutlinePoints + 1).first(OutlinePoints);

    // Takes the stroke's own ends, not the loop's, so that overshoots that Loop cut off are still
    // measured, in the evened-out space.
    for (const QPointF end : {stroke.first(), stroke.last()}) {
        const double stray = DistanceToOutline(outline._toStroke.inverted().map(end), outline._points);
        outline._stray = std::max(outline._stray, stray);
    }
    const Spread drawn(outline._toStroke.map(outline._points));
    // Taken in the stroke's coordinates, since the stretching has evened out the proportions here:
    // 1 is as wide as long, and smaller is flatter.
    outline._roundness = drawn.across / drawn.along;
    return CirclesOnce(outline._points) ? std::optional(outline) : std::nullopt;
}

Outline::Fit Outline::FitEllipse() const
{
    // The outline's middle is the origin and its ideal radius 1, so this is the typical deviation
    // as a part of the radius.
    return {RootMeanSquare(_points, [](QPointF point) { return Norm(point) - 1; }), {}};
}

Outline::Fit Outline::FitPolygon(int sides) const
{
    // A hand rounds its corners, so each corner lies where its two sides meet, not on the stroke.
    const std::vector<qsizetype> places = LargestPolygon(_points, sides);
    QPolygonF corners;
    for (int i = 0; i < sides; ++i) {
        const QLineF before = Side(_points, places[(i + sides - 1) % sides], places[i]);
        QPointF corner;
        const bool meet = before.intersects(Side(_points, places[i], places[(i + 1) % sides]), &corner);
        // Nearly parallel sides meet far away or not at all. Beyond half a radius from the point
        // found on the stroke, that point is the corner instead.
        corners << (meet && Norm(corner - _points[places[i]]) < 0.5 ? corner : _points[places[i]]);
    }
    return {RootMeanSquare(_points, [&](QPointF point) { return DistanceToOutline(point, corners); }),
            _toStroke.map(corners)};
}

} // namespace pavilune
