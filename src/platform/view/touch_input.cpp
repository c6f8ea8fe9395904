/*
 * Follows up to two fingers and decides who gets their movement. The first finger is pressed on
 * the router; if no target takes it, a PanGesture scrolls the view once the finger has travelled.
 * A second finger cancels that press and leaves both to the target that held it, if it wants them,
 * or else to scrolling and pinching. Handle applies movements before presses and releases, so a
 * finger that comes or goes does not distort the step.
 */
#include "platform/view/touch_input.h"

#include "platform/view/page_view.h"
#include "platform/view/pointer_router.h"
#include "platform/view/view_motion.h"

#include <QTouchEvent>

#include <algorithm>
#include <cmath>

namespace pavilune {

namespace {

// Two fingers that scroll never keep their distance exactly; up to this many pixels it is no pinch.
constexpr double PinchSlack = 20;

PointerEvent Translate(const QTouchEvent& event, int id, QPointF position)
{
    return {.device = PointerDevice::Touch,
            .id = id,
            .viewPosition = position,
            .modifiers = event.modifiers(),
            .time = std::chrono::milliseconds(event.timestamp())};
}

double Scale(QLineF before, QLineF after)
{
    // Below one pixel the ratio would be wild or a division by zero. A single finger has a span of
    // length 0 and so never zooms.
    return before.length() < 1 || after.length() < 1 ? 1 : after.length() / before.length();
}

} // namespace

TouchInput::TouchInput(PageView& view, PointerRouter& router, ViewMotion& motion)
    : _view(view), _router(router), _motion(motion)
{}

void TouchInput::Handle(const QTouchEvent& event, bool penIsNear)
{
    if (penIsNear || event.type() == QEvent::TouchCancel) {
        Abandon();
        return;
    }
    if (event.type() == QEvent::TouchBegin)
        _fingers.clear();

    // All positions are updated before Moved runs once, so two fingers reported together make one
    // step. A changed span implies that _fingers is not empty.
    const QLineF before = Span();
    for (const QEventPoint& point : event.points()) {
        if (const auto finger = std::ranges::find(_fingers, point.id(), &Finger::id); finger != _fingers.end())
            finger->position = Position(point);
    }
    if (Span() != before)
        Moved(before, Translate(event, _fingers.front().id, _fingers.front().position));

    for (const QEventPoint& point : event.points()) {
        if (point.state() == QEventPoint::Pressed)
            Add(Translate(event, point.id(), Position(point)));
        else if (point.state() == QEventPoint::Released)
            Remove(Translate(event, point.id(), Position(point)));
    }
}

void TouchInput::Abandon()
{
    _fingers.clear();
    _pan.reset();
    if (_router.IsPressed(PointerDevice::Touch))
        _router.End(PointerPhase::Cancel);
}

void TouchInput::Add(const PointerEvent& event)
{
    const bool otherDeviceDrags = _router.IsPressed() && !_router.IsPressed(PointerDevice::Touch);
    // A finger turned away here is not stored, so its later moves and release find no match and do
    // nothing.
    if (_fingers.size() == 2 || otherDeviceDrags || _view.PalmGuard().contains(event.viewPosition))
        return;
    _fingers.push_back({event.id, event.viewPosition});
    _motion.Stop();
    _pan.reset();

    if (_fingers.size() == 1) {
        _use = Use::Pointer;
        // Without a _pan the view stays still while the target drags.
        if (_router.Press(event) == PointerRouter::Pressed::Taken)
            return;
    } else if (_use != Use::Target) {
        // Skipped when a target already has both fingers: if one is lifted and put down again, the
        // target keeps them.
        _use = _router.BeginTwoFingers() ? Use::Target : Use::View;
        _unzoomedSpan = Span().length();
    }
    _pan.emplace(_motion, Span().center(), event.time);
}

void TouchInput::Moved(QLineF before, const PointerEvent& stamp)
{
    const QLineF after = Span();
    if (_use == Use::Target) {
        // angleTo() gives 0 to 360; the remainder picks the short way round, so 350 becomes -10.
        const double turn = _fingers.size() == 2 ? std::remainder(after.angleTo(before), 360) : 0;
        _router.TwoFingers({before.center(), after.center() - before.center(), Scale(before, after), turn});
        return;
    }
    if (_use == Use::Pointer)
        _router.Move(stamp);
    if (!_pan || !_router.HasTravelled())
        return;

    // From a start of 200, a span of 215 still only scrolls; 221 sets this to 0, and the fingers
    // zoom from then on, even if they return to 200.
    if (std::abs(after.length() - _unzoomedSpan) > PinchSlack)
        _unzoomedSpan = 0;
    const double scale = _view.IsZoomEnabled() && _unzoomedSpan == 0 ? Scale(before, after) : 1;
    if (_view.IsScrollEnabled())
        _pan->MoveTo(after.center(), stamp.time, scale);
    else if (scale != 1)
        _motion.Drag(after.center(), after.center(), scale);
}

void TouchInput::Remove(const PointerEvent& event)
{
    if (std::erase_if(_fingers, [&](const Finger& finger) { return finger.id == event.id; }) == 0)
        return;
    // After a tap _pan holds just its first sample, so Lift finds no speed and nothing is flung.
    if (_pan && _fingers.empty())
        _pan->Lift(event.time);
    else if (_pan)
        _pan->Regrip(Span().center());
    if (_use == Use::Pointer)
        _router.Release(event);
}

QPointF TouchInput::Position(const QEventPoint& point) const
{
    return _view.viewport()->mapFromGlobal(point.globalPosition());
}

QLineF TouchInput::Span() const
{
    return _fingers.empty() ? QLineF() : QLineF(_fingers.front().position, _fingers.back().position);
}

} // namespace pavilune
