#include "platform/ink/ink_stroke_data.h"

#include "platform/ink/ink_geometry.h"

#include <algorithm>
#include <cmath>

namespace pavilune {
namespace {

constexpr double MaxCoordinate = 1e7;
constexpr double MaxNibSize = 1e4;

double Limited(double value, double low = -MaxCoordinate, double high = MaxCoordinate)
{
    return std::isnan(value) ? 0 : std::clamp(value, low, high);
}

InkPoint Limited(const InkPoint& point)
{
    return InkPoint({Limited(point.x), Limited(point.y)}, Limited(point.pressure, 0, 1));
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
    attributes.size = {Limited(attributes.size.width(), 0, MaxNibSize),
                       Limited(attributes.size.height(), 0, MaxNibSize)};
    attributes.penTipAngle = Limited(attributes.penTipAngle);
    return attributes;
}

QTransform Limited(const QTransform& m)
{
    return {Limited(m.m11()), Limited(m.m12()), Limited(m.m21()), Limited(m.m22()), Limited(m.dx()), Limited(m.dy())};
}

} // namespace

InkStrokeData::InkStrokeData(InkPoints points, const InkDrawingAttributes& attributes, const QTransform& transform,
                             const InkTimes& times)
    : points(Limited(std::move(points))),
      attributes(Limited(attributes)),
      transform(Limited(transform)),
      times(times),
      bounds(InkGeometry::Bounds(this->points, this->attributes, this->transform))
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
