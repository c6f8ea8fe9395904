// Runs the editor's commands: each after its preparation, and those that need the editor to themselves one at a time.
// The editor page owns it, and binds every command to its effect.
#pragma once

#include "editor/page/command.h"
#include "platform/async/async.h"

#include <QObject>

#include <deque>
#include <functional>
#include <map>
#include <type_traits>

namespace pavilune::editor {

class NoteSession;

class CommandRunner : public QObject {
    Q_OBJECT

public:
    using Action = std::function<Task<>()>;

    explicit CommandRunner(NoteSession& session) : _session(session) {}

    /// `effect` returns nothing or a task. It may be a lambda, but not itself a coroutine.
    template <typename Effect>
    void Bind(Command command, Effect effect)
    {
        if constexpr (std::is_void_v<std::invoke_result_t<Effect&>>)
            _actions[command] = [effect] { return AtOnceAsync(effect); };
        else
            _actions[command] = std::move(effect);
    }

    /// Does nothing while another command has the editor to itself. A failure is shown to the user.
    void Run(Command command);
    /// The same for work that is no row of the table, such as a command on some pages.
    void Run(Preparation preparation, Action action);
    /// For work that must not be dropped: it waits until the editor is free, and then has it to itself. Such work is
    /// done in the order in which it came.
    void RunWhenFree(Action action);

    bool IsBusy() const { return _busy; }

signals:
    /// Before a command's preparation.
    void Starting();
    /// A command that leaves the note has passed its questions.
    void LeavingNote();

private:
    static Task<> AtOnceAsync(std::function<void()> effect);
    Task<> RunAsync(Preparation preparation, Action action);
    Task<> RunWaitingAsync();
    /// False when the command is to be dropped.
    Task<bool> PrepareAsync(Preparation preparation);

    NoteSession& _session;
    std::map<Command, Action> _actions;
    std::deque<Action> _waiting;
    bool _busy = false;
};

} // namespace pavilune::editor
