/*
 * Creates, renames and deletes projects, and makes folder notes in them. Each command ends by
 * reloading the project tree, once the change has been made, so that the tree is read from the new
 * state. Cancelling a dialog returns before that point.
 */
#include "actions/actions.h"
#include "actions/dialogs/name_dialogs.h"
#include "data/note_data.h"
#include "data/notes/disk_change.h"
#include "data/project_tree.h"
#include "services/dictionary.h"
#include "services/message_service.h"
#include "services/progress.h"

namespace pavilune::Actions {
namespace {

Task<bool> PromptForConfirmationAsync(Project project, size_t count)
{
    // Brings its own spaces and quotes: a project Maps becomes "Maps" with a space on either side.
    // The count below is padded in the same way.
    const QString quotedName = " \"" + project.folder.Name() + "\" ";
    return MessageService::ConfirmDangerAsync(
        Dictionary::GetString("IsNotEmpty", quotedName),
        Dictionary::GetString("ReallyDeleteProject", quotedName, QString(" %1 ").arg(count)),
        Dictionary::GetString("Continue"), Dictionary::GetString("Cancel"));
}

} // namespace

Task<std::optional<Project>> NewProjectAsync()
{
    // Without an original name the dialog asks for a new project.
    RenameProjectDialog dialog;
    if (co_await dialog.ShowAsync() != Dialog::Result::Primary)
        co_return std::nullopt;
    std::optional<Project> project = ProjectData::CreateNewProjectFolder(dialog.GetName(), NoteData::RootFolder());
    // The tree is reloaded before the project is returned, so the caller continues with both up to
    // date.
    co_await ProjectTree::LoadDataAsync();
    co_return project;
}

Task<> NewFolderAsync(Project project)
{
    // Exists only in memory until OK. Its empty name gives the dialog an empty box, and its
    // project folder is where the dialog looks for a name already taken.
    const auto note = std::make_shared<Note>(QString(), project.folder);
    note->type = Note::FileType::TypeFolder;
    RenameNoteDialog dialog(note);
    dialog.SetTitle(Dictionary::GetString("NewFolder/Label"));
    if (co_await dialog.ShowAsync() != Dialog::Result::Primary)
        co_return;
    {
        // Lives just as long as the folder is being created, and ends before the note is inserted
        // and the tree is awaited.
        const DiskChange changing;
        note->name = dialog.GetName();
        note->folder = project.folder.CreateFolder(note->name);
    }
    NoteData::InsertNote(0, note);
    co_await ProjectTree::LoadDataAsync();
}

Task<> RenameProjectAsync(Project project)
{
    RenameProjectDialog dialog(project.name);
    if (co_await dialog.ShowAsync() != Dialog::Result::Primary)
        co_return;
    const Progress::Scope busy;
    co_await NoteData::RenameProjectAsync(project, dialog.GetName());
    co_await ProjectTree::LoadDataAsync();
}

Task<> DeleteProjectAsync(Project project)
{
    if (ProjectData::IsNewProject(project))
        co_return;
    const NoteList notes = co_await NoteData::GetAllNotesInFolderAsync(project.folder);
    // An empty project is deleted without a question, as the second operand is awaited only if
    // there are notes.
    if (!notes.empty() && !co_await PromptForConfirmationAsync(project, notes.size()))
        co_return;
    const Progress::Scope busy;
    co_await NoteData::DeleteProjectAsync(project);
    co_await ProjectTree::LoadDataAsync();
}

} // namespace pavilune::Actions
