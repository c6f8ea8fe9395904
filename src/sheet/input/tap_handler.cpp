/*
 * Compares where a finger came down and left, and uses a single-shot timer to decide whether a tap
 * stands alone or completes a pair.
 */
#include "sheet/input/tap_handler.h"

#include "base/geometry/tap_helper.h"
#include "setting/settings.h"

namespace pavilune {

TapHandler::TapHandler()
{
    _timer.setSingleShot(true);
    _timer.setInterval(Window);
    connect(&_timer, &QTimer::timeout, this, &TapHandler::SingleTapped);
}

void TapHandler::Start(const PointerEvent& event)
{
    _start = event.viewPosition;
}

void TapHandler::End(const PointerEvent& event)
{
    if (!TapHelper::IsTap(_start, event.viewPosition))
        return;
    // Compared before _end is overwritten. A second tap stops the timer, so a third one begins a
    // new pair.
    const bool isSecond = _timer.isActive() && TapHelper::IsTap(_end, event.viewPosition);
    _end = event.viewPosition;
    emit Tapped();
    if (!isSecond)
        return _timer.start();
    _timer.stop();
    if (Settings::DoubleTap())
        emit DoubleTapped(event.position);
}

} // namespace pavilune
