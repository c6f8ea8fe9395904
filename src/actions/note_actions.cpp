/*
 * Runs the commands that change notes in the library. Those with a dialog ask first and open the
 * progress scope only after OK, so a cancelled one leaves everything as it was. Moving, cloning
 * and deleting share one loop, which gets the change to make as a function and reloads the project
 * tree if folders may be affected.
 */
#include "actions/actions.h"
#include "actions/dialogs/move_note_dialog.h"
#include "actions/dialogs/name_dialogs.h"
#include "data/library_events.h"
#include "data/note_data.h"
#include "data/project_tree.h"
#include "platform/desktop/launcher.h"
#include "services/progress.h"

#include <algorithm>
#include <exception>

namespace pavilune::Actions {
namespace {

bool HasFolders(const NoteList& notes)
{
    return std::ranges::any_of(notes, &Note::IsFolderNote);
}

/// Changes the notes one after the other, up to the first failure. The project tree follows the folders that were
/// changed before that, too.
Task<> ChangeEachAsync(NoteList notes, bool changesTree, std::function<Task<>(NotePtr)> change)
{
    const Progress::Scope busy;
    std::exception_ptr failure;
    try {
        for (const NotePtr& note : notes)
            co_await change(note);
    } catch (...) {
        // Kept for later, since a catch block can't contain co_await and the tree has to be
        // reloaded before the failure goes on.
        failure = std::current_exception();
    }
    if (changesTree)
        co_await ProjectTree::LoadDataAsync();
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace

Task<> RenameAsync(NotePtr note)
{
    RenameNoteDialog dialog(note);
    if (co_await dialog.ShowAsync() != Dialog::Result::Primary)
        co_return;
    const Progress::Scope busy;
    co_await NoteData::RenameNoteAsync(note, dialog.GetName());
}

Task<> MoveAsync(NoteList selected)
{
    // The dialog takes the first note, so there has to be one.
    if (selected.empty())
        co_return;
    MoveNoteDialog dialog(*selected.front());
    if (co_await dialog.ShowAsync() != Dialog::Result::Primary)
        co_return;
    // OK alone is not enough: the selector may still give no project, and then nothing is moved.
    const std::optional<Project> project = dialog.GetProject();
    if (!project)
        co_return;
    co_await ChangeEachAsync(selected, true, [folder = project->folder](const NotePtr& note) {
        // Deselects the note and announces that before the move begins.
        note->selected = false;
        emit LibraryEvents::Instance()->NoteChanged(note.get());
        return note->MoveNoteAsync(note->name, folder);
    });
}

Task<> CloneAsync(NoteList selected)
{
    return ChangeEachAsync(selected, HasFolders(selected), NoteData::CloneNoteAsync);
}

Task<> DeleteAsync(NoteList selected)
{
    // The filter finds notes inside folders too. Those go with their folder.
    NoteList outermost = selected;
    // Walks the full selection and erases from the copy, so the loop is not disturbed. With folder
    // F, a note inside F and a note B elsewhere selected, F and B remain, and deleting F takes the
    // inner note along.
    for (const NotePtr& other : selected) {
        if (other->IsFolderNote())
            std::erase_if(outermost, [&other](const NotePtr& note) { return note->IsBelow(other->folder); });
    }
    return ChangeEachAsync(outermost, HasFolders(outermost), NoteData::DeleteAndRemoveNoteAsync);
}

Task<> MergeAsync(NoteList selected)
{
    if (selected.size() < 2)
        co_return;
    NoteMergeDialog dialog(selected);
    if (co_await dialog.ShowAsync() != Dialog::Result::Primary)
        co_return;
    const Progress::Scope busy;
    co_await NoteData::MergeAsync(dialog.GetName(), selected);
}

void Explore(const Note& note)
{
    Launcher::Open(note.projectFolder);
}

} // namespace pavilune::Actions
