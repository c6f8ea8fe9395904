// Asks which project some notes go to. It is a local of the command that shows it.
#pragma once

#include "data/notes/note.h"
#include "data/project_data.h"
#include "platform/ui/dialog.h"

#include <optional>

namespace pavilune {

class ProjectSelector;

class MoveNoteDialog : public Dialog {
public:
    /// Starts at the project of `first`.
    explicit MoveNoteDialog(const Note& first);

    /// Creates the project when a new one was named.
    std::optional<Project> GetProject() const;

private:
    ProjectSelector* _projectSelector;
};

} // namespace pavilune
