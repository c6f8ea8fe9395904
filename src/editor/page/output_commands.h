// The commands that send the open note out of the program.
#pragma once

namespace pavilune::editor {

class Editor;

void BindOutputCommands(Editor& editor);

} // namespace pavilune::editor
