/*
 * Checks a name with each change of the text and passes it on through GetName. The base class owns
 * the box, the message and the buttons, and asks its subclasses two things: whether the name is
 * taken, and whether it is the old one. Each subclass offers its first name from its own
 * constructor body, when its fields are set and its overrides are in force, so that first check is
 * answered correctly too.
 */
#include "actions/dialogs/name_dialogs.h"

#include "controls/message_control.h"
#include "data/note_data.h"
#include "data/project_data.h"
#include "services/dictionary.h"

#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace pavilune {
namespace {

bool IsNameOfNeighbour(const Note& note, const QString& name)
{
    return NoteData::FindById(note.projectFolder.Path() + '/' + name) != nullptr;
}

} // namespace

NameDialog::NameDialog(const QString& titleKey)
    : Dialog(Dictionary::GetString(titleKey)), _newName(new QLineEdit), _message(new MessageControl)
{
    _newName->setPlaceholderText(Dictionary::GetString("NameBox"));
    _newName->setAccessibleName(_newName->placeholderText());
    AddContent(_newName);
    AddContent(_message);
    // Starts disabled, because offering an empty name changes no text and sends no textChanged.
    // For a new project, Check first runs when something is typed.
    AddButton(Result::Primary, Dictionary::GetString("OkButton/Content"))->setEnabled(false);
    AddButton(Result::Secondary, Dictionary::GetString("Cancel"));
    connect(_newName, &QLineEdit::textChanged, this, &NameDialog::Check);
}

QString NameDialog::GetName() const
{
    return TypedName(_newName->text());
}

void NameDialog::Offer(const QString& name)
{
    _newName->setText(name);
    _newName->selectAll();
}

void NameDialog::Check()
{
    const QString name = GetName();
    // An unchanged name skips the search below, so a note is not told that its own name is taken.
    const bool isNew = !name.isEmpty() && !IsUnchanged(name);
    QString message = InvalidNameMessage(name);
    if (message.isEmpty() && isNew && ExistingName(name))
        message = Dictionary::GetString("AlreadyExists", name + '\n');
    _message->Set(message);
    Button(Result::Primary)->setEnabled(isNew && message.isEmpty());
}

RenameNoteDialog::RenameNoteDialog(NotePtr note) : NameDialog("Rename/Label"), _note(std::move(note))
{
    Offer(_note->name);
}

bool RenameNoteDialog::ExistingName(const QString& name) const
{
    return IsNameOfNeighbour(*_note, name);
}

RenameProjectDialog::RenameProjectDialog(const QString& originalName)
    : NameDialog(originalName.isEmpty() ? "NewProject/Label" : "RenameProject/Label"), _originalName(originalName)
{
    Offer(originalName);
}

bool RenameProjectDialog::ExistingName(const QString& name) const
{
    return ProjectData::ProjectsIndexOf(NoteData::RootFolder().Path() + '/' + name) >= 0;
}

NoteMergeDialog::NoteMergeDialog(NoteList notes) : NameDialog("MergeNotes/Label"), _notes(std::move(notes))
{
    SetText(Dictionary::GetString("MergeExplanation"));
    Offer(_notes.front()->name);
}

bool NoteMergeDialog::ExistingName(const QString& name) const
{
    // The names of the notes being merged are allowed. Merging A and B, the user may type B, but
    // not C if a C lies beside A.
    return std::ranges::find(_notes, name, &Note::name) == _notes.end() && IsNameOfNeighbour(*_notes.front(), name);
}

} // namespace pavilune
