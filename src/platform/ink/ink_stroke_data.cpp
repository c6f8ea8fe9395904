#include "platform/ink/ink_stroke_data.h"

#include "platform/ink/ink_geometry.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>

namespace pavilune {
namespace {

constexpr double MaxCoordinate = 1e7;
/// A page's ink lies on its page, or a little beside it; this is some twenty pages away.
constexpr double MaxReach = 1e5;
/// Resizing a stroke scales its nib, but never beyond the paper, whose longest side is some 4,100 units.
constexpr double MaxNibSize = 5000;
/// What the widest highlighter makes, for a nib that neither a pen nor a resize can have made.
constexpr double WidestPenNib = 200;

double Limited(double value, double low = -MaxCoordinate, double high = MaxCoordinate)
{
    return std::isnan(value) ? 0 : std::clamp(value, low, high);
}

double LimitedNib(double size)
{
    return size > MaxNibSize ? WidestPenNib : Limited(size, 0, MaxNibSize);
}

InkPoint Limited(const InkPoint& point)
{
    const double pressure = std::isnan(point.pressure) ? InkPoint::MediumPressure : point.pressure;
    return InkPoint({Limited(point.x), Limited(point.y)}, std::clamp(pressure, 0.0, 1.0));
}

InkPoints Limited(InkPoints points)
{
    // Points that need no change stay shared with the stroke that they came from.
    for (qsizetype i = 0; i < points.size(); ++i) {
        if (const InkPoint point = Limited(points.at(i)); point != points.at(i))
            points[i] = point;
    }
    return points;
}

InkDrawingAttributes Limited(InkDrawingAttributes attributes)
{
    attributes.color = QColor::fromRgba64(attributes.color.rgba64());
    attributes.size = {LimitedNib(attributes.size.width()), LimitedNib(attributes.size.height())};
    attributes.penTipAngle = Limited(attributes.penTipAngle);
    return attributes;
}

QTransform Limited(const QTransform& m)
{
    return {Limited(m.m11()), Limited(m.m12()), Limited(m.m21()), Limited(m.m22()), Limited(m.dx()), Limited(m.dy())};
}

bool IsWithinReach(QPointF position)
{
    return std::abs(position.x()) <= MaxReach && std::abs(position.y()) <= MaxReach;
}

/// A stroke that its transform takes far beyond any page is brought back with its points where they lie, as near as
/// it can be. All other strokes stay exactly as they are.
std::pair<InkPoints, QTransform> WithinReach(InkPoints points, const QTransform& transform)
{
    if (std::ranges::all_of(points,
                            [&](const InkPoint& point) { return IsWithinReach(transform.map(point.Position())); }))
        return {std::move(points), transform};
    for (InkPoint& point : points) {
        const QPointF position = transform.map(point.Position());
        point = InkPoint({std::clamp(position.x(), -MaxReach, MaxReach), std::clamp(position.y(), -MaxReach, MaxReach)},
                         point.pressure);
    }
    return {std::move(points), QTransform()};
}

} // namespace

InkStrokeData::InkStrokeData(InkPoints points, const InkDrawingAttributes& attributes, const QTransform& transform,
                             const InkTimes& times)
    : InkStrokeData(WithinReach(Limited(std::move(points)), Limited(transform)), attributes, times)
{}

InkStrokeData::InkStrokeData(std::pair<InkPoints, QTransform> placed, const InkDrawingAttributes& attributes,
                             const InkTimes& times)
    : points(std::move(placed.first)),
      attributes(Limited(attributes)),
      transform(placed.second),
      times(times),
      runBounds(InkGeometry::RunBounds(this->points, this->attributes, this->transform)),
      bounds(runBounds.empty() ? InkGeometry::Bounds(this->points, this->attributes, this->transform)
                               : std::reduce(runBounds.begin(), runBounds.end(), QRectF(), std::bit_or<>()))
{
    // QTransform works out its type on first use, which must not happen on two threads at once.
    (void)this->transform.type();
}

QPolygonF InkStrokeData::Positions() const
{
    QPolygonF positions;
    positions.reserve(points.size());
    for (const InkPoint& point : points)
        positions.append(transform.map(point.Position()));
    return positions;
}

} // namespace pavilune
