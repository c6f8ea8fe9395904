// The commands that are about the program rather than the note: its settings, help, the debug line, and the reset
// of all its data.
#pragma once

#include "platform/ui/overlay.h"

#include <memory>

namespace pavilune::editor {

class Editor;

void BindProgramCommands(Editor& editor);

/// Opens the first-run guide, the question of the save location or the tip. Null when none of them is due.
std::unique_ptr<Overlay> ShowDueHelp(Editor& editor);

} // namespace pavilune::editor
