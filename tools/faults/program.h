// The real program, running in this process, as a script sees it. Whatever fails to come about throws Error.
#pragma once

#include "platform/async/async.h"

#include <QString>

#include <functional>

namespace pavilune {
class Dialog;
class MainPage;
namespace editor {
class Editor;
}
namespace gallery {
class Gallery;
}
} // namespace pavilune

namespace pavilune::faults::Program {

/// Has the next start open the note at `path` in the library, without greeting the user.
void Preset(const QString& path);
/// Starts the program, and runs `script` once it has read the library and opened its note. Gives the exit status.
int Run(const std::function<void()>& script);

MainPage& Window();
editor::Editor& Editor();
/// Null while the editor is in front.
gallery::Gallery* Gallery();
/// Whether a command of either page is running.
bool IsBusy();
/// The front one of the dialogs that only tell of a failure, or null.
Dialog* Message();

/// Runs the event loop until `condition` holds.
void Expect(const char* what, const std::function<bool()>& condition);
/// Until no command is running.
void Settle();
/// Adds strokes to a page of the open note.
void Write(int page, int strokes);
/// Waits for an overlay that asks for a name, and types `name`.
void EnterName(const QString& name);
/// Presses Return in it.
void Confirm();

} // namespace pavilune::faults::Program
