#include "platform/ink/live_stroke.h"

#include "platform/ink/ink_geometry.h"

#include <QDateTime>
#include <QLineF>

#include <algorithm>
#include <cmath>

namespace pavilune {
namespace {

// In pixels of the view. Mice and fingers report whole pixels, so their samples are taken further apart.
constexpr double MinPenStep = 1.9;
constexpr double MinCoarseStep = 3;
/// Steadying moves a point by no more than this, and only between neighbours this close.
constexpr double MaxSteadying = 0.8;
constexpr double MaxSteadiedChord = 24;
/// A stroke that stays this small is a dot.
constexpr double DotSize = 3;

/// How far the pressure follows each new sample.
constexpr double PressureResponse = 0.6;
/// Values are rounded to binary fractions finer than anyone can see, which halves the size of the stored ink.
constexpr double PositionSteps = 64;
constexpr double PressureSteps = 256;

/// A new point moves the one before it, and so changes the curve this many points back.
constexpr qsizetype UnsettledPoints = 3;

InkPoint Rounded(QPointF position, double pressure)
{
    const auto round = [](double value, double steps) { return std::round(value * steps) / steps; };
    return InkPoint({round(position.x(), PositionSteps), round(position.y(), PositionSteps)},
                    round(pressure, PressureSteps));
}

} // namespace

LiveStroke::LiveStroke(const InkDrawingAttributes& attributes, const PointerEvent& press, double pixel, InkGuide guide)
    : _attributes(attributes),
      _guide(std::move(guide)),
      _pixel(pixel),
      _started(QDateTime::currentMSecsSinceEpoch()),
      _pressTime(press.time),
      _lastTime(press.time)
{
    _points.append(Rounded(_guide ? _guide(press.position).last() : press.position, press.pressure));
    _area = InkGeometry::Bounds(_points, _attributes);
}

QRectF LiveStroke::Extend(const PointerEvent& event)
{
    _lastTime = event.time;
    const qsizetype unsettled = std::max<qsizetype>(_points.size() - UnsettledPoints, 0);
    QRectF changed = InkGeometry::Bounds(_points, _attributes, {}, unsettled);

    // A pen reports no pressure as it leaves the paper.
    const bool isEnd = event.phase != PointerPhase::Move;
    const double lastPressure = _points.last().pressure;
    const double pressure = isEnd ? lastPressure : std::lerp(lastPressure, double(event.pressure), PressureResponse);
    const double minStep = isEnd ? 0 : _pixel * (event.device == PointerDevice::Pen ? MinPenStep : MinCoarseStep);
    for (const QPointF& position : _guide ? _guide(event.position) : QList<QPointF>{event.position}) {
        const InkPoint point = Rounded(position, pressure);
        if (QLineF(_points.last().Position(), point.Position()).length() > minStep) {
            _points.append(point);
            SteadyLastButOne();
        } else {
            _points.last().pressure = std::max(_points.last().pressure, point.pressure);
        }
    }

    changed |= InkGeometry::Bounds(_points, _attributes, {}, unsettled);
    _area |= changed;
    return changed;
}

void LiveStroke::SteadyLastButOne()
{
    if (_guide || _points.size() < 3)
        return;
    InkPoint& middle = _points[_points.size() - 2];
    const QLineF chord(_points[_points.size() - 3].Position(), _points.last().Position());
    const double length = chord.length();
    if (length == 0 || length > MaxSteadiedChord * _pixel)
        return;
    const QPointF across = QPointF(-chord.dy(), chord.dx()) / length;
    const double stray = QPointF::dotProduct(middle.Position() - chord.p1(), across);
    const double limit = MaxSteadying * _pixel;
    middle = Rounded(middle.Position() - across * std::clamp(stray * 0.6, -limit, limit), middle.pressure);
}

InkStrokePtr LiveStroke::Finish() const
{
    InkPoints points = _points;
    const auto staysAtStart = [this](const InkPoint& point) {
        return QLineF(_points.first().Position(), point.Position()).length() <= DotSize * _pixel;
    };
    // A quick tap is over before the pressure has built up, and would leave a speck.
    if (std::ranges::all_of(_points, staysAtStart)) {
        for (InkPoint& point : points)
            point.pressure = std::max(point.pressure, InkPoint::MediumPressure);
    }
    points.squeeze();
    return InkStroke::Create(std::move(points), _attributes, {}, {_started, (_lastTime - _pressTime).count()});
}

} // namespace pavilune
