/*
 * Turns positions and a grip into Qt pen, mouse, touch and wheel events and sends them straight to
 * the viewport. `Press` and `Hover` store the grip that later moves and the release reuse, and
 * `SendContact` picks the kind of event from its device, passing touch on to `SendFingers`. `Send`
 * stamps these events from one artificial clock, while a pen's arrival and departure bypass it and
 * go to the application.
 */
#include "platform/support/input_driver.h"

#include <QApplication>
#include <QGraphicsView>
#include <QPointingDevice>
#include <QTabletEvent>

#include <utility>

namespace pavilune::test {

namespace {

constexpr std::chrono::milliseconds EventInterval{5};
constexpr int MovesOfALine = 10;

const QPointingDevice* Device(QInputDevice::DeviceType type, QPointingDevice::PointerType pointer)
{
    const QString name = QString("test device %1").arg(static_cast<int>(pointer));
    if (const auto* known = qApp->findChild<QPointingDevice*>(name))
        return known;
    auto* device = new QPointingDevice(name, 100 + static_cast<int>(pointer), type, pointer,
                                       QInputDevice::Capability::Position | QInputDevice::Capability::Pressure, 10, 3,
                                       {}, {}, qApp);
    // The lookup above goes by object name; without this line each event would come from a new
    // device. The application owns the devices, so they outlast any one driver.
    device->setObjectName(name);
    return device;
}

QTabletEvent PenEvent(QEvent::Type type, const Grip& grip, QPointF at, Qt::MouseButton button, Qt::MouseButtons held)
{
    using Pointer = QPointingDevice::PointerType;
    const auto* pen = Device(QInputDevice::DeviceType::Stylus, grip.eraser ? Pointer::Eraser : Pointer::Pen);
    // The left button stands for the tip touching, so hovering, lifting and proximity events carry
    // no pressure even while the barrel button is held.
    const double pressure = held.testFlag(Qt::LeftButton) ? grip.pressure : 0;
    held.setFlag(Qt::RightButton, grip.rightButton);
    return {type, pen, at, at, pressure, 0, 0, 0, 0, 0, grip.modifiers, button, held};
}

} // namespace

InputDriver::InputDriver(QGraphicsView& view) : _view(view) {}

void InputDriver::Press(QPointF at, Grip grip)
{
    _grip = grip;
    _at = _view.viewportTransform().map(at);
    SendContact(PointerPhase::Press);
}

void InputDriver::Move(QPointF to)
{
    _at = _view.viewportTransform().map(to);
    SendContact(PointerPhase::Move);
}

void InputDriver::Move(QPointF to, double pressure)
{
    // The new pressure stays in the grip, so later moves keep it until the next `Press` or
    // `Hover`.
    _grip.pressure = pressure;
    Move(to);
}

void InputDriver::Release()
{
    SendContact(PointerPhase::Release);
}

// Needs at least one point. A single one, as from `Tap`, gives a press and a release with no move
// between.
void InputDriver::Drag(const QList<QPointF>& points, Grip grip)
{
    Press(points.first(), grip);
    for (const QPointF& point : points.mid(1))
        Move(point);
    Release();
    PenAway();
}

void InputDriver::DragLine(QPointF from, QPointF to, Grip grip)
{
    QList<QPointF> points;
    for (int move = 0; move <= MovesOfALine; ++move)
        points << from + (to - from) * move / MovesOfALine;
    Drag(points, grip);
}

void InputDriver::Tap(QPointF at, Grip grip)
{
    Drag({at}, grip);
}

void InputDriver::Hover(QPointF at, Grip grip)
{
    _grip = grip;
    _at = _view.viewportTransform().map(at);
    SendContact(PointerPhase::Hover);
}

void InputDriver::PenAway()
{
    // Does nothing unless a pen has arrived, so `Drag` can call it whatever the device.
    if (!std::exchange(_penNear, false))
        return;
    QTabletEvent event = PenEvent(QEvent::TabletLeaveProximity, _grip, _at, Qt::NoButton, Qt::NoButton);
    QApplication::sendEvent(qApp, &event);
}

void InputDriver::Wheel(QPointF at, double notches, Qt::KeyboardModifiers modifiers)
{
    const QPointF position = _view.viewportTransform().map(at);
    QWheelEvent event(position, _view.viewport()->mapToGlobal(position), {},
                      {0, qRound(notches * int{QWheelEvent::DefaultDeltasPerStep})}, Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    Send(event);
}

void InputDriver::FingerDown(int finger, QPointF at)
{
    _fingers[finger] = at;
    SendFingers(finger, QEventPoint::Pressed);
}

void InputDriver::FingerMove(int finger, QPointF to)
{
    _fingers[finger] = to;
    SendFingers(finger, QEventPoint::Updated);
}

void InputDriver::FingerUp(int finger)
{
    // The finger must still be in the map here, since the event is built from it; erased first,
    // its release would not be reported.
    SendFingers(finger, QEventPoint::Released);
    _fingers.erase(finger);
}

void InputDriver::Send(QInputEvent& event)
{
    // Advancing before stamping gives successive events strictly rising times, the first at 1005
    // ms if nothing was paused.
    _clock += EventInterval;
    event.setTimestamp(_clock.count());
    QApplication::sendEvent(_view.viewport(), &event);
}

void InputDriver::SendContact(PointerPhase phase)
{
    const bool press = phase == PointerPhase::Press;
    const bool release = phase == PointerPhase::Release;
    if (_grip.device == PointerDevice::Touch) {
        press ? FingerDown(0, _at) : release ? FingerUp(0) : FingerMove(0, _at);
        return;
    }

    const bool mouse = _grip.device == PointerDevice::Mouse;
    const Qt::MouseButton button = mouse && _grip.rightButton ? Qt::RightButton : Qt::LeftButton;
    const Qt::MouseButton changed = press || release ? button : Qt::NoButton;
    // On release the button counts as changed but no longer as held, which is how Qt reports it.
    const Qt::MouseButton held = press || phase == PointerPhase::Move ? button : Qt::NoButton;
    if (mouse) {
        const auto type = press ? QEvent::MouseButtonPress : release ? QEvent::MouseButtonRelease : QEvent::MouseMove;
        QMouseEvent event(type, _at, _view.viewport()->mapToGlobal(_at), changed, held, _grip.modifiers);
        Send(event);
        return;
    }

    // A pen that is already near is not announced again, so `PenAway` must come before changing
    // between tip and eraser.
    if (!std::exchange(_penNear, true)) {
        QTabletEvent arrival = PenEvent(QEvent::TabletEnterProximity, _grip, _at, Qt::NoButton, Qt::NoButton);
        QApplication::sendEvent(qApp, &arrival);
    }
    const auto type = press ? QEvent::TabletPress : release ? QEvent::TabletRelease : QEvent::TabletMove;
    QTabletEvent event = PenEvent(type, _grip, _at, changed, held);
    Send(event);
}

void InputDriver::SendFingers(int finger, QEventPoint::State state)
{
    QList<QEventPoint> points;
    for (const auto& [id, at] : _fingers) {
        const QPointF global = _view.viewport()->mapToGlobal(at);
        points << QEventPoint(id, id == finger ? state : QEventPoint::Stationary, at, global);
    }
    // Begin and end are for the first finger down and the last one up. With two down, lifting one
    // is an update holding a released and a stationary point.
    auto type = QEvent::TouchUpdate;
    if (_fingers.size() == 1 && state != QEventPoint::Updated)
        type = state == QEventPoint::Pressed ? QEvent::TouchBegin : QEvent::TouchEnd;
    QTouchEvent event(type, Device(QInputDevice::DeviceType::TouchScreen, QPointingDevice::PointerType::Finger),
                      _grip.modifiers, points);
    Send(event);
}

} // namespace pavilune::test
