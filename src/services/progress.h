// The one modal progress dialog. It comes on screen only when the work has lasted 400 ms, so quick work never
// flashes a dialog or takes the focus. Prefer a Progress::Scope to Show and Hide. For the UI thread only.
#pragma once

#include <QString>

namespace pavilune::Progress {

/// A bar from 0 to `maximum`, in place of any dialog that is open. Nothing happens for 0.
void Show(int maximum);
/// A busy ring, unless a dialog is open.
void Show();
void Hide();
/// Whether a Show has not been followed by a Hide yet, on screen or not.
bool IsOpen();

/// These act on a bar, and do nothing otherwise.
void Step();
/// The one function here that a worker may call.
void StepFromWorker();
void Step(int value);
void Step(int value, const QString& message);
void Message(const QString& text);
/// Offers the cancel button. The work polls Interrupted() between its steps.
void EnableInterrupt();
/// What the cancel button does, when it is offered, and Escape and closing the dialog with it.
void Cancel();

/// Whether the user has pressed cancel since the last Show. It outlasts Hide.
bool Interrupted();

/// Shows the dialog while it lives, so that no failure leaves it open. Scopes nest: the last one to end hides it.
class [[nodiscard]] Scope {
public:
    Scope();
    explicit Scope(int maximum);
    ~Scope();

    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
};

} // namespace pavilune::Progress
