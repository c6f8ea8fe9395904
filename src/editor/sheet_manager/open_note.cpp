#include "editor/sheet_manager/open_note.h"

#include "editor/sheet_manager/cacher.h"
#include "editor/sheet_manager/sheet_list.h"
#include "services/progress.h"
#include "sheet/saving/save_timer.h"
#include "sheet/sheet.h"

#include <QPointer>

namespace pavilune::editor {

Task<> OpenNote::WithFilesAtRestAsync(std::function<Task<>()> job)
{
    return TakeTurnAsync([this, job] { return _cacher.WhileStillAsync(job); });
}

void OpenNote::Set(NotePtr note)
{
    _note = std::move(note);
    _filesAreInStep = true;
}

Task<> OpenNote::ChangePagesAsync(std::function<void()> change)
{
    if (!_note)
        co_return;
    _filesAreInStep = false;
    // Should the renumbering fail, the timed save tries it again.
    SaveTimer::Start();
    change();
    const Progress::Scope progress;
    co_await SynchronizeAsync();
}

Task<> OpenNote::SynchronizeAsync()
{
    return _cacher.WhileStillAsync([this] { return RenumberAsync(); });
}

Task<> OpenNote::RenumberAsync()
{
    const QPointer self(this);
    const NotePtr note = _note;
    PageFiles files;
    for (const Sheet* sheet : _list.Sheets())
        files.push_back(sheet->File());
    note->CopySheetsToFiles(files);
    co_await note->RenameFilesFromIndexToEndAsync(0);
    note->UpdateCover();
    if (!self)
        co_return;
    _filesAreInStep = true;
    _list.CopyFilesToSheets(note->files);
}

} // namespace pavilune::editor
