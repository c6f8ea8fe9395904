// Pen, touch and mouse as one kind of event, and the way a graphics item of a PageView receives it.
#pragma once

#include <QPointF>

#include <chrono>
#include <memory>

namespace pavilune {

enum class PointerDevice { Mouse, Pen, Touch };

enum class PointerPhase {
    Enter,   ///< Came over the item. A finger enters just before its press.
    Hover,   ///< Moved over the item without contact.
    Press,   ///< The tip or finger touched, or the left or right mouse button went down.
    Move,    ///< Moved in contact, wherever that is.
    Release, ///< The drag is complete.
    Cancel,  ///< The drag is void, and no release follows: a second finger or the pen came, for instance.
    Exit,    ///< Left the item; never during a drag. A finger exits just after its release or cancel.
};

struct PointerEvent {
    PointerDevice device = PointerDevice::Mouse;
    int id = 0; ///< Tells the fingers apart; 0 for pen and mouse.
    PointerPhase phase = PointerPhase::Hover;
    QPointF position;      ///< In the coordinates of the item that receives the event.
    QPointF scenePosition; ///< Unzoomed.
    QPointF viewPosition;  ///< In pixels of the viewport.
    float pressure = 0.5F; ///< From 0 to 1; always 0.5 for mouse and touch.
    bool isEraser = false;
    bool isRightButton = false; ///< The right mouse button or the pen's barrel button, as it was at the press.
    int clickCount = 1;         ///< 2 for the second of two quick presses at one place, 3 for the third.
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    std::chrono::milliseconds time{}; ///< Only differences have a meaning.
    double zoom = 1;
};

/// A turn of the wheel, or a scroll on a touchpad.
struct WheelTurn {
    QPointF position;   ///< In the item's coordinates.
    double notches = 0; ///< Positive away from the user; a fraction on a touchpad.
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

/// What two fingers did since the previous step, in the item's coordinates.
struct TwoFingerStep {
    QPointF center; ///< Between the fingers, before the step.
    QPointF translation;
    double scale = 1;
    double rotation = 0; ///< Degrees, clockwise.
};

/// A graphics item that also derives from this class gets pointer input wherever its shape() is, while it is visible
/// and enabled. Items get no mouse presses from Qt, so the keyboard focus moves only by setFocus().
///
/// A press is offered to the targets under it from the top down. The first that takes it gets every Move and then
/// exactly one Release or Cancel, even if it is hidden or moved meanwhile. There is one drag at a time. A touch that
/// nobody takes scrolls the view. Enter, Hover and Exit go to all targets under the pointer.
///
/// A target may be destroyed at any time outside its own handlers; the rest of its drag is then dropped.
class PointerTarget {
public:
    PointerTarget() = default;
    PointerTarget(const PointerTarget&) = delete;
    PointerTarget& operator=(const PointerTarget&) = delete;
    virtual ~PointerTarget() = default;

    /// True takes a press. For the other phases the answer is not used.
    virtual bool OnPointer(const PointerEvent& event) = 0;

    /// True keeps the wheel from scrolling or zooming the view.
    virtual bool OnWheel(const WheelTurn&) { return false; }

    /// Asked when a second finger joins the one that this target holds, whose drag is then cancelled either way.
    /// True sends the fingers' movements to OnTwoFingers; otherwise they scroll and zoom the view.
    virtual bool TakesTwoFingers() const { return false; }
    virtual void OnTwoFingers(const TwoFingerStep&) {}

    /// Expires with the target.
    std::weak_ptr<PointerTarget*> Watch() const { return _self; }

private:
    const std::shared_ptr<PointerTarget*> _self = std::make_shared<PointerTarget*>(this);
};

} // namespace pavilune
