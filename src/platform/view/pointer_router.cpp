/*
 * Finds the targets under a pointer and sends them its phases in a fixed order. Hover and Press
 * first pass through Arrive, which brings the hovered targets up to date. The target that takes a
 * press becomes the captor, and moves and the end of the drag then go to it alone. Announce
 * completes an event, keeps it in _last for End and Leave, and shows it to the view's observers
 * before the targets get that phase. Handlers may destroy targets or call back into the router, so
 * targets are held as weak pointers and looked up anew for each call.
 */
#include "platform/view/pointer_router.h"

#include "platform/async/async.h"
#include "platform/view/page_view.h"

#include <QApplication>
#include <QGraphicsItem>
#include <QLineF>

#include <algorithm>
#include <utility>

namespace pavilune {

namespace {

// In pixels of the screen.
constexpr double TapTravel = 10;
constexpr double DoubleTapDistance = 30;

double Distance(const PointerEvent& a, const PointerEvent& b)
{
    return QLineF(a.viewPosition, b.viewPosition).length();
}

// Null once the target is destroyed, and for an empty pointer such as _captor without a drag.
PointerTarget* Alive(const std::weak_ptr<PointerTarget*>& target)
{
    const auto locked = target.lock();
    return locked ? *locked : nullptr;
}

QPointF InItem(PointerTarget* target, QPointF scenePosition)
{
    return dynamic_cast<QGraphicsItem&>(*target).mapFromScene(scenePosition);
}

// Weak pointers have no equality of their own, so the targets behind them are compared.
bool Contains(const std::vector<std::weak_ptr<PointerTarget*>>& targets, const std::weak_ptr<PointerTarget*>& target)
{
    return std::ranges::find(targets, Alive(target), Alive) != targets.end();
}

} // namespace

PointerRouter::PointerRouter(PageView& view) : _view(view) {}

void PointerRouter::Hover(PointerEvent event)
{
    if (_pressed)
        return;
    Arrive(event);
    Announce(event, PointerPhase::Hover);
    // Iterates over a copy, because a handler that calls back into the router may replace
    // _hovered.
    for (const Target& target : std::vector(_hovered))
        Send(target, event, PointerPhase::Hover);
}

PointerRouter::Pressed PointerRouter::Press(PointerEvent event)
{
    // A press still open, whose release never came, is completed first, so that no two drags
    // overlap.
    End(PointerPhase::Release);
    _view.setFocus(Qt::MouseFocusReason);
    Arrive(event);
    // Needs the previous press, so it has to run before _press and _travelled are overwritten.
    // Announce likewise comes before _pressed is set, or it would put the old press's button and
    // click count into this event.
    event.clickCount = CountClick(event);
    Announce(event, PointerPhase::Press);
    _press = event;
    _pressed = true;
    _taken = false;
    _travelled = false;

    const std::vector<Target> targets = TargetsAt(event.viewPosition);
    for (const Target& target : targets) {
        if (!Send(target, event, PointerPhase::Press))
            continue;
        _taken = true;
        // If the handler ended the press, Finish ran while there was no captor and told this
        // target nothing. The Cancel below gives it the ending that it is owed.
        if (_pressed)
            _captor = target;
        else
            Send(target, event, PointerPhase::Cancel); // The press was ended from inside the handler.
        return Pressed::Taken;
    }
    return targets.empty() ? Pressed::OnNothing : Pressed::Declined;
}

void PointerRouter::Move(PointerEvent event)
{
    if (!IsPressed(event.device))
        return;
    Announce(event, PointerPhase::Move);
    // Stays true once set, so a finger that wanders 15 pixels off and comes back is no tap.
    _travelled = _travelled || Distance(event, _press) > TapTravel;
    Send(_captor, event, PointerPhase::Move);
}

void PointerRouter::Release(PointerEvent event)
{
    if (!IsPressed(event.device))
        return;
    const bool tapped = !_taken && !_travelled && !_press.isRightButton;
    Finish(event, PointerPhase::Release);
    if (!tapped)
        return;
    // Quick taps alternate: counts 1, 2, 3 and 4 give Tapped, DoubleTapped, Tapped, DoubleTapped.
    if (_press.clickCount % 2 == 0)
        emit _view.DoubleTapped(ToScene(event.viewPosition));
    else
        emit _view.Tapped(ToScene(event.viewPosition));
}

void PointerRouter::End(PointerPhase phase)
{
    if (!_pressed)
        return;
    // Rules out a tap, and makes the next press count as 1. After BeginTwoFingers it also lets
    // TouchInput scroll at once, without waiting for the fingers to travel.
    _travelled = true;
    Finish(_last, phase);
}

void PointerRouter::Leave()
{
    // Clearing _inside here keeps a second call from announcing another Exit.
    if (_pressed || !std::exchange(_inside, false))
        return;
    PointerEvent event = _last;
    Announce(event, PointerPhase::Exit);
    SetHovered({}, event);
}

bool PointerRouter::Wheel(QPointF viewPosition, double notches, Qt::KeyboardModifiers modifiers)
{
    // Stops at the first target from the top that takes the wheel; those below are not asked.
    return std::ranges::any_of(TargetsAt(viewPosition), [&](const Target& candidate) {
        bool taken = false;
        if (PointerTarget* target = Alive(candidate))
            Guarded([&] { taken = target->OnWheel({InItem(target, ToScene(viewPosition)), notches, modifiers}); });
        return taken;
    });
}

bool PointerRouter::BeginTwoFingers()
{
    // The captor is asked and remembered before End, which empties _captor.
    const PointerTarget* target = Alive(_captor);
    const bool taken = target && target->TakesTwoFingers();
    _twoFingerTarget = taken ? _captor : Target();
    End(PointerPhase::Cancel);
    return taken;
}

void PointerRouter::TwoFingers(TwoFingerStep step)
{
    PointerTarget* target = Alive(_twoFingerTarget);
    if (!target)
        return;
    // Maps both ends of the step and subtracts, so the item's scale and rotation apply but its
    // place does not. At zoom 2, 10 pixels become 5 units in an unscaled item.
    const QPointF end = InItem(target, ToScene(step.center + step.translation));
    step.center = InItem(target, ToScene(step.center));
    step.translation = end - step.center;
    Guarded([&] { target->OnTwoFingers(step); });
}

QPointF PointerRouter::ToScene(QPointF viewPosition) const
{
    return _view.viewportTransform().inverted().map(viewPosition);
}

std::vector<PointerRouter::Target> PointerRouter::TargetsAt(QPointF viewPosition) const
{
    std::vector<Target> targets;
    // QGraphicsScene lists the topmost item first, which gives the order in which a press is
    // offered.
    for (QGraphicsItem* item : _view.scene()->items(ToScene(viewPosition))) {
        const auto* target = dynamic_cast<PointerTarget*>(item);
        if (target && item->isVisible() && item->isEnabled())
            targets.push_back(target->Watch());
    }
    return targets;
}

// Completes the event, and shows it to those who watch the whole view.
void PointerRouter::Announce(PointerEvent& event, PointerPhase phase)
{
    event.phase = phase;
    event.position = event.viewPosition;
    event.scenePosition = ToScene(event.viewPosition);
    event.zoom = _view.ZoomFactor();
    // During a press the button and count stay those of its start, since a release may no longer
    // report the button.
    if (_pressed) {
        event.isRightButton = _press.isRightButton;
        event.clickCount = _press.clickCount;
    }
    _last = event;
    emit _view.PointerSeen(event);
}

bool PointerRouter::Send(const Target& target, PointerEvent event, PointerPhase phase) const
{
    PointerTarget* receiver = Alive(target);
    if (!receiver)
        return false;
    event.phase = phase;
    // Worked out anew for each target, as the handler before may have scrolled or zoomed the view.
    event.scenePosition = ToScene(event.viewPosition);
    event.position = InItem(receiver, event.scenePosition);
    event.zoom = _view.ZoomFactor();
    bool taken = false;
    Guarded([&] { taken = receiver->OnPointer(event); });
    return taken;
}

void PointerRouter::Arrive(PointerEvent event)
{
    // Another device took over: the old one's targets get their Exit at its last position before
    // the new one enters.
    if (event.device != _last.device)
        Leave();
    if (!std::exchange(_inside, true))
        Announce(event, PointerPhase::Enter);
    SetHovered(TargetsAt(event.viewPosition), event);
}

void PointerRouter::SetHovered(std::vector<Target> targets, const PointerEvent& event)
{
    // _hovered is replaced before any handler runs, and exits go out before enters.
    const std::vector<Target> before = std::exchange(_hovered, targets);
    for (const Target& target : before) {
        if (!Contains(targets, target))
            Send(target, event, PointerPhase::Exit);
    }
    for (const Target& target : targets) {
        if (!Contains(before, target))
            Send(target, event, PointerPhase::Enter);
    }
}

void PointerRouter::Finish(PointerEvent event, PointerPhase phase)
{
    // The order matters: Announce still needs _pressed to fill in the press's button and count,
    // while the captor's handler and Leave must find the press over.
    const Target captor = std::exchange(_captor, {});
    Announce(event, phase);
    _pressed = false;
    Send(captor, event, phase);
    if (event.device == PointerDevice::Touch || !QRectF(_view.viewport()->rect()).contains(event.viewPosition))
        Leave();
}

int PointerRouter::CountClick(const PointerEvent& press) const
{
    const auto pause = (press.time - _press.time).count();
    // _travelled starts out true, so the very first press counts as 1. A negative pause, from time
    // stamps that run backwards, also starts a new count.
    const bool follows = !_travelled && press.device == _press.device && pause >= 0 &&
                         pause <= QApplication::doubleClickInterval() && Distance(press, _press) <= DoubleTapDistance;
    return follows ? _press.clickCount + 1 : 1;
}

} // namespace pavilune
