/*
 * Puts a project selector between the selected notes' present project and OK, and lets OK be
 * pressed only as long as the selector's choice is valid.
 */
#include "actions/dialogs/move_note_dialog.h"

#include "controls/project_selector.h"
#include "services/dictionary.h"

#include <QPushButton>

namespace pavilune {

MoveNoteDialog::MoveNoteDialog(const Note& first)
    : Dialog(Dictionary::GetString("Move/Label")), _projectSelector(new ProjectSelector)
{
    AddContent(_projectSelector);
    QPushButton* ok = AddButton(Result::Primary, Dictionary::GetString("OkButton/Content"));
    AddButton(Result::Secondary, Dictionary::GetString("Cancel"));
    connect(_projectSelector, &ProjectSelector::Updated, ok,
            [this, ok] { ok->setEnabled(_projectSelector->IsValid()); });
    // Enter goes through the button, because click() does nothing while it is disabled.
    connect(_projectSelector, &ProjectSelector::OnEnter, ok, &QPushButton::click);
    // Comes after the connections, so that an Updated sent from here already reaches OK.
    _projectSelector->SetNote(first);
    _projectSelector->setFocus();
}

std::optional<Project> MoveNoteDialog::GetProject() const
{
    return _projectSelector->GetProject();
}

} // namespace pavilune
