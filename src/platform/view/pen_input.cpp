#include "platform/view/pen_input.h"

#include "platform/view/page_view.h"
#include "platform/view/pointer_router.h"
#include "platform/view/view_motion.h"

#include <QCoreApplication>
#include <QTabletEvent>

#include <utility>

namespace pavilune {

namespace {

// Some drivers never tell when the pen comes and goes. Such a pen counts as near for a while after each event.
constexpr std::chrono::milliseconds NearAfterEvent{800};

// A barrel button pressed in the air is no contact; some drivers report it in place of the tip when both are down.
bool IsInContact(const QTabletEvent& event)
{
    return event.buttons().testFlag(Qt::LeftButton) || (event.buttons() != Qt::NoButton && event.pressure() > 0);
}

PointerEvent Translate(const QTabletEvent& event)
{
    return {.device = PointerDevice::Pen,
            .viewPosition = event.position(),
            .pressure = static_cast<float>(event.pressure()),
            .isEraser = event.pointerType() == QPointingDevice::PointerType::Eraser,
            .isRightButton = event.buttons().testAnyFlags(Qt::RightButton | Qt::MiddleButton),
            .modifiers = event.modifiers(),
            .time = std::chrono::milliseconds(event.timestamp())};
}

} // namespace

PenInput::PenInput(PageView& view, PointerRouter& router, ViewMotion& motion)
    : _view(view), _router(router), _motion(motion)
{
    // Proximity is told to the application only.
    QCoreApplication::instance()->installEventFilter(this);
}

void PenInput::Handle(const QTabletEvent& event)
{
    const PointerEvent pointer = Translate(event);
    _lastSeen = pointer.time;
    const bool wasInContact = std::exchange(_inContact, IsInContact(event));
    const bool tipCameDown = event.type() == QEvent::TabletPress && event.button() == Qt::LeftButton;

    if (_inContact && (!wasInContact || tipCameDown)) {
        _pan.reset();
        _motion.Stop();
        if (_router.Press(pointer) == PointerRouter::Pressed::OnNothing && _view.IsScrollEnabled())
            _pan.emplace(_motion, pointer.viewPosition, pointer.time);
    } else if (_inContact) {
        _router.Move(pointer);
        if (_pan && _router.HasTravelled())
            _pan->MoveTo(pointer.viewPosition, pointer.time);
    } else if (wasInContact && event.type() == QEvent::TabletRelease) {
        if (auto pan = std::exchange(_pan, std::nullopt))
            pan->Lift(pointer.time);
        _router.Release(pointer);
    } else {
        if (_router.IsPressed(PointerDevice::Pen))
            _router.End(PointerPhase::Release); // The release went elsewhere.
        _router.Hover(pointer);
    }
}

bool PenInput::IsNear(std::chrono::milliseconds now) const
{
    return _inProximity || (_lastSeen && std::chrono::abs(now - *_lastSeen) < NearAfterEvent);
}

bool PenInput::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::TabletEnterProximity) {
        _inProximity = true;
    } else if (event->type() == QEvent::TabletLeaveProximity) {
        _inProximity = false;
        _inContact = false;
        _lastSeen.reset();
        if (_router.IsPressed(PointerDevice::Pen))
            _router.End(PointerPhase::Release);
        _router.Leave();
    }
    return false;
}

} // namespace pavilune
