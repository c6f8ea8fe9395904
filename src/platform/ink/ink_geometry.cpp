/*
 * Turns the recorded points of a stroke into curve spans and a nib size, and answers from them
 * where the ink lies: its bounds, whether it comes near a line, how much of it a lasso holds.
 * Points are mapped first and then joined by cubic curves, and the bounds wrap the control points
 * of each span widened by the nib's reach. The hit tests work on the straight chords between
 * points instead of the curves. Nothing is kept between calls, but RunBounds and Touches have to
 * cut a long stroke at the same multiples of RunLength.
 */
#include "platform/ink/ink_geometry.h"

#include <QLineF>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace pavilune {
namespace {

constexpr double PenResponse = 1.2;
constexpr double PencilResponse = 0.6;
constexpr double HighlighterResponse = 0.25;
/// A pencil's edge fades out, so it needs more room to look as wide as a pen.
constexpr double PencilSpread = 1.2;
/// The rectangular tip of a pen is a chisel, whose edge is thinner than its width says.
constexpr double ChiselEdge = 0.4;

/// The share of a stroke that a lasso has to hold.
constexpr double LassoShare = 0.6;
// Chords are tested against the lasso in pieces of at most this length, until the cap on steps
// makes the pieces longer.
constexpr double LassoStep = 10;
constexpr double MaxLassoStepsPerSpan = 64;

// The order of the tests matters: ignored pressure wins over the highlighter, and the highlighter
// over the kind. A response of 0 keeps the nib at its nominal size whatever the pressure.
double ResponseOf(const InkDrawingAttributes& attributes)
{
    if (attributes.ignorePressure)
        return 0;
    if (attributes.drawAsHighlighter)
        return HighlighterResponse;
    return attributes.kind == InkKind::Pencil ? PencilResponse : PenResponse;
}

double Length(QPointF vector)
{
    return std::sqrt(QPointF::dotProduct(vector, vector));
}

/// The way from an end of the span `chord` to its control point, given the chord that it meets there.
QPointF Handle(QPointF chord, QPointF neighbour)
{
    const double length = Length(chord);
    const double neighbourLength = Length(neighbour);
    // At either end of a stroke SpanAt passes a neighbour of no length. The control point then
    // falls on the end of the span, and nothing is divided by zero.
    if (length == 0 || neighbourLength == 0)
        return {};
    // Turns of up to 60 degrees are smoothed fully, those of 90 and more not at all.
    const double smoothness = std::min(2 * QPointF::dotProduct(chord, neighbour) / (length * neighbourLength), 1.0);
    // This also keeps out chords that double back exactly, whose directions would cancel out and
    // leave no length to divide by below.
    if (smoothness <= 0)
        return {};
    // The sum of the two unit vectors halves the turn. The spans on both sides of a point get the
    // same direction from it, so they join without a kink. With a chord of 30 and a neighbour of 5
    // in line with it, the handle is min(30, 10) / 3, about 3.3 instead of 10.
    const QPointF direction = chord / length + neighbour / neighbourLength;
    // A short neighbour must not bend a long chord.
    return direction * (smoothness * std::min(length, 2 * neighbourLength) / 3 / Length(direction));
}

double Distance(QPointF point, const QLineF& segment)
{
    return Length(point - segment.pointAt(InkGeometry::NearestShare(segment, point)));
}

double Distance(const QLineF& a, const QLineF& b)
{
    // Segments that do not cross are closest at an end of one of them, so the four distances below
    // suffice. A crossing needs its own test, since all four ends may be far from it.
    if (a.intersects(b, nullptr) == QLineF::BoundedIntersection)
        return 0;
    return std::min({Distance(a.p1(), b), Distance(a.p2(), b), Distance(b.p1(), a), Distance(b.p2(), a)});
}

/// Unlike QRectF::intersects, also for rectangles without area.
bool Meet(const QRectF& a, const QRectF& b)
{
    return a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom() && b.top() <= a.bottom();
}

} // namespace

// The pencil's spread comes before the early return, so it counts for both tips. A round tip takes
// its height from its width and needs no angle; a highlighter keeps the full width of its
// rectangular tip.
InkNib::InkNib(const InkDrawingAttributes& attributes)
    : _halfSize(attributes.size / 2), _response(ResponseOf(attributes))
{
    if (attributes.kind == InkKind::Pencil)
        _halfSize *= PencilSpread;
    if (attributes.penTip == PenTipShape::Circle) {
        _halfSize.setHeight(_halfSize.width());
        _reach = _halfSize;
        return;
    }
    if (!attributes.drawAsHighlighter)
        _halfSize.rwidth() *= ChiselEdge;
    const double cos = std::abs(std::cos(qDegreesToRadians(attributes.penTipAngle)));
    const double sin = std::abs(std::sin(qDegreesToRadians(attributes.penTipAngle)));
    // The half sides of the upright box around a turned rectangle. A half size of 2 by 5 turned by
    // 90 degrees reaches 5 by 2; the absolute values make this hold in every quadrant.
    _reach = _halfSize * cos + _halfSize.transposed() * sin;
}

QSizeF InkNib::HalfSize(double pressure) const
{
    return _halfSize * (1 + _response * (pressure - InkPoint::MediumPressure));
}

QSizeF InkNib::Reach(double pressure) const
{
    return _reach * (1 + _response * (pressure - InkPoint::MediumPressure));
}

QPointF InkSpan::At(double t) const
{
    const double s = 1 - t;
    return from * (s * s * s) + control1 * (3 * s * s * t) + control2 * (3 * s * t * t) + to * (t * t * t);
}

InkSpan InkGeometry::SpanAt(const InkPoints& points, qsizetype index, const QTransform& transform, bool fitToCurve)
{
    // Indices beyond either end repeat the end point, which gives the chords of no length that
    // Handle expects there. There must be at least one point.
    const auto at = [&](qsizetype i) {
        return transform.map(points[std::clamp<qsizetype>(i, 0, points.size() - 1)].Position());
    };
    const QPointF from = at(index);
    const QPointF to = at(index + 1);
    if (!fitToCurve)
        return {from, from, to, to};
    const QPointF chord = to - from;
    // The second handle is subtracted because it leads back from the end of the span into it.
    return {from, from + Handle(chord, from - at(index - 1)), to - Handle(chord, at(index + 2) - to), to};
}

QRectF InkGeometry::Bounds(const InkPoints& points, const InkDrawingAttributes& attributes, const QTransform& transform,
                           qsizetype first, qsizetype last)
{
    // Callers may pass an end beyond the last point, as RunBounds does for its last run.
    last = std::min(last, points.size());
    if (first >= last)
        return {};
    const InkNib nib(attributes);
    double left = qInf();
    double top = qInf();
    double right = -qInf();
    double bottom = -qInf();
    const auto include = [&](QPointF centre, QSizeF reach) {
        left = std::min(left, centre.x() - reach.width());
        right = std::max(right, centre.x() + reach.width());
        top = std::min(top, centre.y() - reach.height());
        bottom = std::max(bottom, centre.y() + reach.height());
    };
    for (qsizetype i = first; i < last; ++i) {
        const InkSpan span = SpanAt(points, i, transform, attributes.fitToCurve);
        const float nextPressure = points[std::min(i + 1, points.size() - 1)].pressure;
        // A Bézier curve stays within the hull of its four control points, and no response is
        // negative, so the larger pressure gives the larger nib. Together they cover the whole
        // span.
        const QSizeF reach = nib.Reach(std::max(points[i].pressure, nextPressure));
        for (const QPointF& corner : {span.from, span.control1, span.control2, span.to})
            include(corner, reach);
    }
    return {QPointF(left, top), QPointF(right, bottom)};
}

std::vector<QRectF> InkGeometry::RunBounds(const InkPoints& points, const InkDrawingAttributes& attributes,
                                           const QTransform& transform)
{
    std::vector<QRectF> runs;
    if (points.size() <= LongStroke)
        return runs;
    // Rounded up, so 9000 points make 9 runs. The last span of a run ends at the first point of
    // the next, so their boxes leave no gap.
    runs.reserve(size_t((points.size() + RunLength - 1) / RunLength));
    for (qsizetype first = 0; first < points.size(); first += RunLength)
        runs.push_back(Bounds(points, attributes, transform, first, first + RunLength));
    return runs;
}

double InkGeometry::NearestShare(const QLineF& segment, QPointF point)
{
    const QPointF way = segment.p2() - segment.p1();
    const double squared = QPointF::dotProduct(way, way);
    // A segment of no length answers 0, its start, instead of dividing by zero.
    return squared > 0 ? std::clamp(QPointF::dotProduct(point - segment.p1(), way) / squared, 0.0, 1.0) : 0;
}

bool InkGeometry::Touches(const InkStrokeData& stroke, const QLineF& line, double reach)
{
    // A line may run in any direction, and Meet needs left before right and top before bottom,
    // hence the normalizing.
    const QRectF lineBounds = QRectF(line.p1(), line.p2()).normalized().adjusted(-reach, -reach, reach, reach);
    if (!Meet(stroke.bounds, lineBounds))
        return false;
    const InkNib nib(stroke.attributes);
    const qsizetype count = stroke.points.size();
    const auto position = [&](qsizetype i) {
        return stroke.transform.map(stroke.points[std::min(i, count - 1)].Position());
    };
    // Without run bounds the whole stroke is a single run.
    const qsizetype runLength = stroke.runBounds.empty() ? count : RunLength;
    for (qsizetype first = 0; first < count; first += runLength) {
        if (!stroke.runBounds.empty() && !Meet(stroke.runBounds[size_t(first / RunLength)], lineBounds))
            continue;
        for (qsizetype i = first; i < std::min(first + runLength, count); ++i) {
            // The nib counts as a disc of its longer reach. The last point is paired with itself,
            // so a stroke of one point can be hit too.
            const QSizeF nibReach = nib.Reach(stroke.points[i].pressure);
            if (Distance(QLineF(position(i), position(i + 1)), line) <=
                std::max(nibReach.width(), nibReach.height()) + reach)
                return true;
        }
    }
    return false;
}

bool InkGeometry::LiesMostlyInside(const InkStrokeData& stroke, const QPolygonF& lasso)
{
    if (stroke.points.isEmpty() || !Meet(stroke.bounds, lasso.boundingRect()))
        return false;
    // By the winding rule, what the user went round twice is inside too.
    const auto holds = [&](QPointF point) { return lasso.containsPoint(point, Qt::WindingFill); };
    const QPolygonF positions = stroke.Positions();
    double whole = 0;
    double inside = 0;
    for (qsizetype i = 1; i < positions.size(); ++i) {
        const QLineF chord(positions[i - 1], positions[i]);
        const double length = chord.length();
        // Each piece is judged by its middle. A chord of 25 gets 3 pieces of about 8.3, tested at
        // 1/6, 1/2 and 5/6. A chord of no length gets none and adds nothing.
        const int steps = int(std::min(std::ceil(length / LassoStep), MaxLassoStepsPerSpan));
        for (int step = 0; step < steps; ++step) {
            if (holds(chord.pointAt((step + 0.5) / steps)))
                inside += length / steps;
        }
        whole += length;
    }
    // A stroke without length, such as a dot, is judged by its first point alone.
    return whole > 0 ? inside >= LassoShare * whole : holds(positions.first());
}

} // namespace pavilune
