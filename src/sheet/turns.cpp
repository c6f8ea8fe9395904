/*
 * Queues jobs by ticket: each waits until the count of served turns reaches its own number.
 */
#include "sheet/turns.h"

#include <QPointer>
#include <QScopeGuard>

namespace pavilune {

Task<> Turns::TakeAsync(std::function<Task<>()> job)
{
    const QPointer self(this);
    const quint64 ticket = _tickets++;
    while (self && _served != ticket)
        co_await SignalAsync(this, &Turns::Freed);
    if (!self)
        co_return;

    // Also runs when the job throws, so a failure doesn't block later jobs.
    const auto release = qScopeGuard([self] {
        if (!self)
            return;
        ++self->_served;
        emit self->Freed();
    });
    co_await job();
}

} // namespace pavilune
