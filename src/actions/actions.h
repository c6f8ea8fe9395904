// The commands on notes and projects that the gallery, the editor and its page list offer. They ask what they need to
// know, show progress, and leave the work to the library and to the outputs. A cancelled dialog changes nothing. A
// failure closes the progress dialog and is thrown, so start a command with Spawn, or await it in a task that was.
#pragma once

#include "data/notes/note.h"
#include "data/project_data.h"
#include "platform/async/async.h"

#include <optional>
#include <vector>

namespace pavilune::Actions {

// The notes chosen in the gallery, with their page files loaded.
Task<> RenameAsync(NotePtr note);
Task<> MoveAsync(NoteList selected);
Task<> CloneAsync(NoteList selected);
/// Asks nothing.
Task<> DeleteAsync(NoteList selected);
/// Does nothing with fewer than two notes.
Task<> MergeAsync(NoteList selected);
Task<> ExportToPDFAsync(NoteList selected);
Task<> ExportToFolderAsync(NoteList selected);
/// These two leave out folder notes.
Task<> EmailAsync(NoteList selected);
Task<> ShareAsync(NoteList selected);

// One note, such as the open one.
Task<> ExportToPDFAsync(NotePtr note);
Task<> ExportToFolderAsync(NotePtr note);
Task<> EmailAsync(NotePtr note);
Task<> ShareAsync(NotePtr note);
Task<> PrintAsync(NotePtr note);
/// Shows the note's project folder in the file manager.
void Explore(const Note& note);

// Some pages of the open note, by index.
Task<> ExportPagesToPDFAsync(NotePtr note, std::vector<int> pages);
Task<> EmailPagesAsync(NotePtr note, std::vector<int> pages);
Task<> SharePagesAsync(NotePtr note, std::vector<int> pages);
Task<> PrintPagesAsync(NotePtr note, std::vector<int> pages);

// Projects.
/// Nothing when the user cancels.
Task<std::optional<Project>> NewProjectAsync();
/// Makes a folder note in the project.
Task<> NewFolderAsync(Project project);
Task<> RenameProjectAsync(Project project);
/// Asks first when the project holds notes.
Task<> DeleteProjectAsync(Project project);
Task<> ExportToPDFAsync(Project project);

} // namespace pavilune::Actions
