/*
 * Delivers inputs to the windows as if they came from real devices, and remembers what is held:
 * the mouse button, the window the pen is down on, and the fingers on the screen. Send moves the
 * clock on and picks the route by kind and device. An input that does not fit what is held is
 * dropped and answered with false. Pen inputs that no one accepts go on to the mouse route, so
 * both keep their state in step.
 */
#include "faults/monkey/input.h"

#include "app/main_page.h"
#include "faults/program.h"

#include <QApplication>
#include <QPointingDevice>
#include <QTabletEvent>
#include <QTest>

namespace pavilune::faults {
namespace {

using enum Input::Kind;

constexpr int MillisecondsBetweenEvents = 12;

QPointingDevice* NewPen(QPointingDevice::PointerType end)
{
    using Capability = QInputDevice::Capability;
    // The pen and the eraser get different ids through their type. The application owns both, so
    // it must exist before Hands does.
    return new QPointingDevice("pen", 100 + static_cast<int>(end), QInputDevice::DeviceType::Stylus, end,
                               Capability::Position | Capability::Pressure, 1, 3, {}, {}, qApp);
}

/// A popup has the mouse and the keys wherever they are.
QWindow* FrontWindow()
{
    const QWidget* popup = QApplication::activePopupWidget();
    return (popup ? popup : &Program::Window())->windowHandle();
}

QWindow* WindowAt(QPoint at)
{
    // A point outside an open popup goes to the main window instead.
    return FrontWindow()->geometry().contains(at) ? FrontWindow() : Program::Window().windowHandle();
}

void Deliver(QObject* receiver, QEvent& event)
{
    // Marks the event as one from the window system. It is then passed to notify directly, because
    // sendEvent would clear the mark.
    QSpontaneKeyEvent::setSpontaneous(&event);
    qApp->notify(receiver, &event);
}

} // namespace

Hands::Hands()
    : _pen(NewPen(QPointingDevice::PointerType::Pen)),
      _eraser(NewPen(QPointingDevice::PointerType::Eraser)),
      _touchScreen(QTest::createTouchDevice())
{
    _touchScreen->setParent(qApp);
}

bool Hands::Send(const Input& input)
{
    // The clock runs on for dropped inputs too. A rest of 700 adds 712 and delivers nothing; no
    // time is spent waiting here.
    _clock += MillisecondsBetweenEvents + static_cast<int>(input.rest.count());
    if (input.kind == Rest || (input.kind == PenAway && !_penIsNear))
        return false;

    if (input.kind == PenAway)
        SendProximity(false);
    else if (input.kind == Wheel)
        SendWheel(input);
    else if (input.kind == KeyDown || input.kind == KeyUp)
        qt_handleKeyEvent(FrontWindow(), input.kind == KeyDown ? QEvent::KeyPress : QEvent::KeyRelease, input.key,
                          input.grip.modifiers, input.text);
    else if (input.grip.device == PointerDevice::Touch)
        return SendTouch(input);
    else
        return input.grip.device == PointerDevice::Pen ? SendPen(input) : SendMouse(input);
    return true;
}

bool Hands::SendMouse(const Input& input)
{
    // With no button held a release is refused, and with one held a second press is. A move passes
    // either way.
    if (input.kind == (_mouseButton == Qt::NoButton ? Release : Press))
        return false;
    auto type = QEvent::MouseMove;
    Qt::MouseButton changed = Qt::NoButton;
    if (input.kind == Press) {
        type = QEvent::MouseButtonPress;
        changed = _mouseButton = input.grip.rightButton ? Qt::RightButton : Qt::LeftButton;
    } else if (input.kind == Release) {
        type = QEvent::MouseButtonRelease;
        // The button comes from the press, not from the grip, so the two match. It is cleared
        // before the event is sent, which then reports nothing as held.
        changed = std::exchange(_mouseButton, Qt::NoButton);
    }
    QWindow* window = FrontWindow();
    qt_handleMouseEvent(window, window->mapFromGlobal(input.at), input.at, _mouseButton, changed, type,
                        input.grip.modifiers, _clock);
    return true;
}

// Qt's own entrance for pens is not public, so this does what that does: it sends the window a tablet event, and then
// a mouse event if nothing has accepted the first.
bool Hands::SendPen(const Input& input)
{
    if (input.kind == (_penWindow ? Press : Release))
        return false;
    if (!_penIsNear)
        SendProximity(true);
    // While the pen is down, everything goes to the window it was pressed in, even from outside
    // it. The local pointer keeps that window for the release, after the member has been cleared.
    QWindow* window = _penWindow ? _penWindow.data() : WindowAt(input.at);
    if (input.kind != Move)
        _penWindow = input.kind == Press ? window : nullptr;

    // The member was updated just above, so for anything but a move it tells a press from a
    // release.
    const auto type = input.kind == Move ? QEvent::TabletMove
                      : _penWindow       ? QEvent::TabletPress
                                         : QEvent::TabletRelease;
    Qt::MouseButtons held = _penWindow ? Qt::LeftButton : Qt::NoButton;
    held.setFlag(Qt::RightButton, _penWindow && input.grip.rightButton);
    QTabletEvent event(type, input.grip.eraser ? _eraser : _pen, window->mapFromGlobal(input.at), input.at,
                       _penWindow ? input.grip.pressure : 0, 0, 0, 0, 0, 0, input.grip.modifiers,
                       input.kind == Move ? Qt::NoButton : Qt::LeftButton, held);
    event.setTimestamp(_clock);
    // Events start out accepted. Without this, one that nobody handled would look taken and the
    // mouse event would never follow.
    event.ignore();
    Deliver(window, event);
    if (!event.isAccepted())
        SendMouse(input);
    return true;
}

bool Hands::SendTouch(const Input& input)
{
    // Refuses a press of a finger that is already down, and a move or release of one that is not.
    if (_fingers.contains(input.finger) == (input.kind == Press))
        return false;
    // The first finger settles the window for all that join it, until the last is lifted or the
    // window is gone.
    if (_fingers.empty() || !_touchWindow)
        _touchWindow = WindowAt(input.at);
    _fingers[input.finger] = input.at;

    // Nothing is sent before the commit, so all fingers travel in one event.
    QTest::QTouchEventSequence touch = QTest::touchEvent(_touchWindow.data(), _touchScreen, false);
    for (const auto& [finger, at] : _fingers) {
        const QPoint position = _touchWindow->mapFromGlobal(at);
        // A touch event lists each finger that is down, so the others are reported as moves to
        // where they already are.
        if (finger != input.finger || input.kind == Move)
            touch.move(finger, position);
        else if (input.kind == Press)
            touch.press(finger, position);
        else
            touch.release(finger, position);
    }
    // Erased only after the loop, which still has to report the finger as released.
    if (input.kind == Release)
        _fingers.erase(input.finger);
    // Sends the touch without having the test library process further events.
    touch.commit(false);
    return true;
}

void Hands::SendProximity(bool near)
{
    _penIsNear = near;
    QTabletEvent event(near ? QEvent::TabletEnterProximity : QEvent::TabletLeaveProximity, _pen, {}, {}, 0, 0, 0, 0, 0,
                       0, {}, Qt::NoButton, {});
    Deliver(qApp, event);
}

void Hands::SendWheel(const Input& input) const
{
    QWindow* window = FrontWindow();
    QWheelEvent event(window->mapFromGlobal(input.at), input.at, {},
                      {0, input.notches * int{QWheelEvent::DefaultDeltasPerStep}}, _mouseButton, input.grip.modifiers,
                      Qt::NoScrollPhase, false);
    event.setTimestamp(_clock);
    Deliver(window, event);
}

} // namespace pavilune::faults
