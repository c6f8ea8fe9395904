/*
 * Each movement reaches ViewMotion as a drag from the latest sample to the new position, and Lift
 * turns the distance between the oldest and newest samples of the last 100 ms into a fling.
 */
#include "platform/view/pan_gesture.h"

#include "platform/view/view_motion.h"

namespace pavilune {

namespace {

// Only this last stretch of a drag decides its speed, so a finger that rested does not fling.
constexpr std::chrono::milliseconds SpeedWindow{100};

} // namespace

PanGesture::PanGesture(ViewMotion& motion, QPointF start, std::chrono::milliseconds time)
    : _motion(motion), _recent{{start, time}}
{}

void PanGesture::MoveTo(QPointF position, std::chrono::milliseconds time, double scale)
{
    const QPointF from = _recent.back().position;
    _recent.push_back({position, time});
    ForgetBefore(time - SpeedWindow);
    _motion.Drag(from, position, scale);
}

void PanGesture::Regrip(QPointF position)
{
    const QPointF shift = position - _recent.back().position;
    // All samples shift alike, so the differences between them, and with them the speed at Lift,
    // survive the change of point.
    for (Sample& sample : _recent)
        sample.position += shift;
}

void PanGesture::Lift(std::chrono::milliseconds time)
{
    ForgetBefore(time - SpeedWindow);
    const std::chrono::duration<double> span = time - _recent.front().time;
    // First minus last, as the offset grows when the finger moves back: 300 to 250 within 50 ms
    // gives 1000 pixels a second.
    if (span.count() > 0)
        _motion.Fling((_recent.front().position - _recent.back().position) / span.count());
}

void PanGesture::ForgetBefore(std::chrono::milliseconds time)
{
    while (_recent.size() > 1 && _recent.front().time < time)
        _recent.pop_front();
}

} // namespace pavilune
