/*
 * Names the open note in a fixed order: check access and running saves, prepare the suggestions,
 * ask, save, move the files, save again. Each step relies on the one before it, so the order must
 * stay. After a wait, RunAsync tests that this object still exists before it uses a member.
 */
#include "editor/page/save_as.h"

#include "data/app_storage_folder.h"
#include "data/last_note.h"
#include "data/note_data.h"
#include "data/project_tree.h"
#include "editor/controls/progress_overlay.h"
#include "editor/controls/save_button.h"
#include "editor/page/editor_layout.h"
#include "editor/page/note_session.h"
#include "editor/page/note_text.h"
#include "editor/sheet_manager/sheet_list.h"
#include "editor/sheet_manager/sheet_manager.h"
#include "setting/settings.h"
#include "sheet/saving/save_timer.h"

#include <QPointer>

namespace pavilune::editor {

SaveAs::SaveAs(EditorLayout& layout, NoteSession& session) : _layout(layout), _sheets(*layout.sheets), _session(session)
{}

Task<> SaveAs::RunAsync()
{
    const QPointer self(this);
    co_await AppStorageFolder::PromptIfAccessErrorAsync();
    if (!NoteData::RootFolder())
        co_return;
    // Going on is safe: the save below takes its turn after the one that is running.
    if (co_await SaveTimer::PromptIfSavingIsInProgressAsync() == "Cancel" || !self)
        co_return;
    // Held until the coroutine ends, by whichever way, so no timed save starts while the user
    // chooses or the files move.
    const SaveTimer::Hold noTimedSave;
    co_await PrepareAsync();
    if (!self)
        co_return;
    const auto target = co_await SaveFlyout::ShowAsync(_session.CurrentNote(), _layout.saveButton);
    if (!self || !target)
        co_return;

    const ProgressOverlay::Scope busy(*_layout.progressOverlay);
    // Changed options mark the pages for writing, so they have to be applied before the save.
    ApplyOptions(*target);
    // The library finds a note by its first page, so even an empty note needs a file for that.
    if (!_session.CurrentNote()->files.GetFirstFile())
        _sheets.GetSheetList().InvalidateFirstSheet();
    co_await _session.SaveAsync();
    if (self)
        co_await RenameAsync(*target);
    // Pages that could not be written in the old place get a chance in the new one.
    if (self)
        co_await _session.SaveForCommandAsync();
}

Task<> SaveAs::PrepareAsync()
{
    const NotePtr note = _session.CurrentNote();
    const ProgressOverlay::Scope busy(*_layout.progressOverlay);
    if (note->IsTempNote() && Settings::TitleBox()) {
        // An empty result leaves the suggestion that the note already had.
        if (const QString title = co_await NoteText::RecognizeTitleAsync(&_sheets.GetSheetList()); !title.isEmpty())
            note->suggestedName = title;
    }
    if (!ProjectTree::IsLoaded())
        co_await ProjectTree::LoadDataAsync();
}

// Unchanged options return early, which spares the save from writing every page again.
void SaveAs::ApplyOptions(const SaveFlyout::Target& target)
{
    PaperSettings& paper = SettingsCurrent::Paper();
    if (paper.saveFullPage == target.saveFullPage && paper.saveBackground == target.saveBackground)
        return;
    paper.saveFullPage = target.saveFullPage;
    paper.saveBackground = target.saveBackground;
    _sheets.GetSheetList().Invalidate();
}

Task<> SaveAs::RenameAsync(SaveFlyout::Target target)
{
    const QPointer self(this);
    const NotePtr note = _session.CurrentNote();
    const StorageFolder folder = target.projectFolder;
    if (!folder.Exists())
        folder.Parent().CreateFolder(folder.Name());
    Settings::DefaultProjectPath.Set(folder.Path());
    // An equal id means that the note already has this name and folder, so there is nothing to
    // move. The chosen project has become the default by then all the same.
    if (Note(target.name, folder).Id() == note->Id())
        co_return;

    co_await _sheets.WithFilesAtRestAsync(
        [note, target] { return note->MoveNoteAsync(target.name, target.projectFolder); });
    // Recorded before the next wait, so that a failure in updating the library still leaves the
    // moved note as the last one.
    LastNote::Set(note);
    if (self)
        emit Renamed();
    // From here on only the note is needed, so the work goes on even if this object has gone.
    co_await NoteData::InsertIfNewAsync(note);
    co_await ProjectTree::LoadDataAsync();
}

} // namespace pavilune::editor
