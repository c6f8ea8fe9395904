// The commands that are about the program rather than the note: its settings, the debug line, and the reset of all
// its data.
#pragma once

namespace pavilune::editor {

class Editor;

void BindProgramCommands(Editor& editor);

} // namespace pavilune::editor
