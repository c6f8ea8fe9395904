// Waiting for the end of a state that no signal announces.
#pragma once

#include "platform/async/async.h"

#include <chrono>
#include <functional>

namespace pavilune {

/// Asks `lasts` at once and after every `interval`, until it says no. It may be asked after its caller's object has
/// gone, so it checks a QPointer.
inline Task<> WaitWhileAsync(std::function<bool()> lasts,
                             std::chrono::milliseconds interval = std::chrono::milliseconds(100))
{
    while (lasts())
        co_await DelayAsync(interval);
}

} // namespace pavilune
