#include "sheet/turns.h"

#include <QPointer>
#include <QScopeGuard>

namespace pavilune {

Task<> Turns::TakeAsync(std::function<Task<>()> job)
{
    const QPointer self(this);
    while (self && _taken)
        co_await SignalAsync(this, &Turns::Freed);
    if (!self)
        co_return;

    _taken = true;
    const auto release = qScopeGuard([self] {
        if (!self)
            return;
        self->_taken = false;
        emit self->Freed();
    });
    co_await job();
}

} // namespace pavilune
