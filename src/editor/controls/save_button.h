// The save-as button, which also shows whether the note is safe. The editor's layout owns it.
#pragma once

#include "editor/controls/command_button.h"

namespace pavilune {
class Note;
}

namespace pavilune::editor {

class SaveButton : public CommandButton {
public:
    SaveButton() : CommandButton(Command::SaveAs) {}

    /// It fades only for a note that has a name and is up to date.
    void SetSaveButtonState(const Note& note, bool upToDate);
    bool ShowsSaved() const { return _saved; }

private:
    bool _saved = false;
};

} // namespace pavilune::editor
