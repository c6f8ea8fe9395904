#include "editor/page/command_runner.h"

#include "editor/page/note_session.h"
#include "platform/async/polling.h"
#include "sheet/saving/save_timer.h"

#include <QPointer>
#include <QScopeGuard>

#include <optional>

namespace pavilune::editor {

void CommandRunner::Run(Command command)
{
    if (const auto bound = _actions.find(command); bound != _actions.end())
        Run(InfoOf(command).preparation, bound->second);
}

void CommandRunner::Run(Preparation preparation, Action action)
{
    if (_busy)
        return;
    emit Starting();
    if (preparation == Preparation::None)
        Guarded([&] { Spawn(action()); });
    else
        Spawn(RunAsync(preparation, std::move(action)));
}

void CommandRunner::RunWhenFree(Action action)
{
    _waiting.push_back(std::move(action));
    if (_waiting.size() == 1)
        Spawn(RunWaitingAsync());
}

Task<> CommandRunner::AtOnceAsync(std::function<void()> effect)
{
    effect();
    co_return;
}

Task<> CommandRunner::RunWaitingAsync()
{
    const QPointer self(this);
    // One at a time and in the order in which they came, such as the files that the desktop hands over.
    while (self && !_waiting.empty()) {
        co_await WaitWhileAsync([self] { return self && self->_busy; });
        if (!self)
            co_return;
        // It stays at the head until it has the editor, so that one that comes meanwhile waits behind it.
        Run(Preparation::Alone, _waiting.front());
        _waiting.pop_front();
    }
}

Task<> CommandRunner::RunAsync(Preparation preparation, Action action)
{
    const QPointer self(this);
    // A dialog may stay open for hours, so the timed save stands back only for a command that saves by itself.
    std::optional<SaveTimer::Hold> noTimedSave;
    if (preparation != Preparation::Alone)
        noTimedSave.emplace();
    _busy = true;
    const QScopeGuard done([self] {
        if (self)
            self->_busy = false;
    });
    if (co_await PrepareAsync(preparation) && self)
        co_await action();
}

Task<bool> CommandRunner::PrepareAsync(Preparation preparation)
{
    const QPointer self(this);
    if (preparation == Preparation::Save)
        co_return co_await _session.SaveForCommandAsync();
    if (preparation == Preparation::LeaveNote) {
        if (!co_await _session.ConfirmLeaveAsync() || !self)
            co_return false;
        emit LeavingNote();
    }
    co_return true;
}

} // namespace pavilune::editor
