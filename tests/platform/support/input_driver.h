// Sends a view the events that a real pen, touch screen and mouse would. Positions are the scene's, so with a view at
// zoom 1 and an item at the origin they are the item's too. The view must have been shown.
#pragma once

#include "platform/view/pointer_event.h"

#include <QEvent>
#include <QEventPoint>
#include <QList>
#include <QPointF>

#include <chrono>
#include <map>

class QGraphicsView;
class QInputEvent;

namespace pavilune::test {

/// What is held during a press.
struct Grip {
    PointerDevice device = PointerDevice::Pen;
    bool eraser = false;      ///< The pen's other end.
    bool rightButton = false; ///< The pen's barrel button, or the right mouse button.
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    double pressure = 0.5;
};

inline constexpr Grip WithPen{};
inline constexpr Grip WithEraser{.eraser = true};
inline constexpr Grip WithBarrel{.rightButton = true};
inline constexpr Grip WithMouse{.device = PointerDevice::Mouse};
inline constexpr Grip WithRightMouse{.device = PointerDevice::Mouse, .rightButton = true};
inline constexpr Grip WithFinger{.device = PointerDevice::Touch};

class InputDriver {
public:
    explicit InputDriver(QGraphicsView& view);

    void Press(QPointF at, Grip grip = WithPen);
    void Move(QPointF to);
    void Move(QPointF to, double pressure);
    /// Lifts where the pointer is. A pen stays near until PenAway.
    void Release();

    /// Presses at the first point, moves through the others and releases; a pen is then taken away.
    void Drag(const QList<QPointF>& points, Grip grip = WithPen);
    /// The same along a straight line, in ten moves.
    void DragLine(QPointF from, QPointF to, Grip grip = WithPen);
    void Tap(QPointF at, Grip grip = WithPen);

    /// Moves a pen or the mouse without contact.
    void Hover(QPointF at, Grip grip = WithPen);
    void PenAway();
    void Wheel(QPointF at, double notches, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    /// Single fingers, in the viewport's pixels, since the scene moves under them.
    void FingerDown(int finger, QPointF at);
    void FingerMove(int finger, QPointF to);
    void FingerUp(int finger);

    /// Moves on the clock that stamps the events, without waiting. Each event also moves it by a few milliseconds.
    void Pause(std::chrono::milliseconds time) { _clock += time; }

private:
    void Send(QInputEvent& event);
    void SendContact(PointerPhase phase);
    void SendFingers(int finger, QEventPoint::State state);

    QGraphicsView& _view;
    Grip _grip;
    QPointF _at; ///< In the viewport.
    bool _penNear = false;
    std::map<int, QPointF> _fingers;
    std::chrono::milliseconds _clock{1000};
};

} // namespace pavilune::test
