/*
 * Tracks whether the program is suspended and, separately, how many saves are running.
 */
#include "platform/desktop/suspension.h"

#include <QScopeGuard>

#include <utility>

namespace pavilune {

Suspension& Suspension::Instance()
{
    static Suspension instance;
    return instance;
}

bool Suspension::IsSuspending()
{
    return Instance()._saves > 0;
}

Task<> Suspension::SuspendAsync(std::function<Task<>()> save)
{
    if (!std::exchange(_suspended, true))
        emit Suspending();
    ++_saves;
    // Lowers the count even when `save` throws. A counter keeps IsSuspending true until the last
    // of several overlapping saves ends.
    const QScopeGuard done([this] { --_saves; });
    co_await save();
}

void Suspension::Resume()
{
    if (std::exchange(_suspended, false))
        emit Resumed();
}

} // namespace pavilune
