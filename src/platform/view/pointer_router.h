// Hands pointer events to the targets in a PageView: it finds them, tracks which are hovered and which holds the
// drag, and counts taps. The view owns it.
#pragma once

#include "platform/view/pointer_event.h"

#include <memory>
#include <vector>

class QGraphicsItem;

namespace pavilune {

class PageView;

class PointerRouter {
public:
    enum class Pressed { Taken, Declined, OnNothing };

    explicit PointerRouter(PageView& view);

    // The events come with `viewPosition` and what the device tells; the router fills in the rest.
    void Hover(PointerEvent event);
    Pressed Press(PointerEvent event);
    void Move(PointerEvent event);
    void Release(PointerEvent event);
    /// Ends the press where it last was, with Release or Cancel. Does nothing without one.
    void End(PointerPhase phase);
    /// The pointer is gone from the view. Put off while it is pressed.
    void Leave();

    /// Whether a target took the wheel.
    bool Wheel(QPointF viewPosition, double notches, Qt::KeyboardModifiers modifiers);

    /// Cancels the first finger's drag. True when its target wants the steps of both fingers.
    bool BeginTwoFingers();
    /// `step` is in the viewport's coordinates.
    void TwoFingers(TwoFingerStep step);

    bool IsPressed() const { return _pressed; }
    bool IsPressed(PointerDevice device) const { return _pressed && _press.device == device; }
    bool IsCaptured() const { return !_captor.expired(); }
    /// Whether the press has ever been too far from its start to be a tap.
    bool HasTravelled() const { return _travelled; }

private:
    using Target = std::weak_ptr<PointerTarget*>;

    QPointF ToScene(QPointF viewPosition) const;
    std::vector<Target> TargetsAt(QPointF viewPosition) const;
    void Announce(PointerEvent& event, PointerPhase phase);
    bool Send(const Target& target, PointerEvent event, PointerPhase phase) const;
    void Arrive(PointerEvent event);
    void SetHovered(std::vector<Target> targets, const PointerEvent& event);
    void Finish(PointerEvent event, PointerPhase phase);
    int CountClick(const PointerEvent& press) const;

    PageView& _view;
    std::vector<Target> _hovered;
    Target _captor;
    Target _twoFingerTarget;
    PointerEvent _press;
    PointerEvent _last;
    bool _inside = false;
    bool _pressed = false;
    bool _taken = false;
    bool _travelled = true;
};

} // namespace pavilune
