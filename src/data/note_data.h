// The library: its root folder, all its notes, and the operations that keep the disk, the notes, the gallery's
// groups and the project list in step. A folder in the root is a project; a folder below that is a folder note.
// Files directly in the root are the pages of the temporary note. An operation that fails throws Error.
#pragma once

#include "data/notes/note.h"
#include "data/project_data.h"
#include "platform/async/async.h"
#include "platform/files/storage_item.h"

#include <QString>

namespace pavilune::NoteData {

/// Null until the library's location is resolved.
StorageFolder RootFolder();
void SetRootFolder(const StorageFolder& root);
/// Those inside folder notes too.
const NoteList& Notes();

/// Reads notes, projects and the project tree on a worker, after settling what a crash has left half done. The old
/// lists stay until the new ones are complete. A folder that can't be read hides nothing else: the failure is thrown
/// after LibraryEvents::DataLoaded.
Task<> ReloadAllAsync();
/// Forgets the root and all that was read from it, as at the start of the program.
void Reset();

/// Groups the notes that lie in the folders of the project list.
void GroupNotes();
/// Groups the notes that match `text`, wherever they lie. For the empty text it is GroupNotes.
void Filter(const QString& text);

/// Ignores case, but prefers the exact id. Null when there is none.
NotePtr FindById(const QString& id);
/// `name`, or the first of "name (1)", "name (2)", ... that no note in the folder has.
QString GetUniqueName(const QString& folderPath, const QString& name);
/// The notes directly in `folder`, with all their page files loaded.
Task<NoteList> GetAllNotesInFolderAsync(StorageFolder folder);

/// The note also becomes the first of its group.
void InsertNote(int index, const NotePtr& note);
/// For a note just saved under a name, perhaps into a new project.
Task<> InsertIfNewAsync(NotePtr note);
/// Hands the page files of the editor's note to the library's note of the same id.
void UpdateNote(const Note& note);
/// Called by a note that has been renamed or moved.
void NoteMoved(const Note& note, const Note& before);

/// Deletes every file directly in the root.
Task<> DeleteTempFilesAsync();
/// A note that can't be deleted stays listed.
Task<> DeleteAndRemoveNoteAsync(NotePtr note);
Task<> RenameNoteAsync(NotePtr note, QString name);
/// Copies the note under a free name.
Task<> CloneNoteAsync(NotePtr note);
/// Makes one note, beside the first, of the pages of all `sources`. Folder notes among them are left alone.
Task<> MergeAsync(QString name, NoteList sources);

Task<> DeleteProjectAsync(Project project);
Task<> RenameProjectAsync(Project project, QString name);

} // namespace pavilune::NoteData
