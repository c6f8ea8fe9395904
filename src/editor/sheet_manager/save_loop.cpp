#include "editor/sheet_manager/save_loop.h"

#include "data/note_data.h"
#include "editor/sheet_manager/open_note.h"
#include "editor/sheet_manager/sheet_list.h"
#include "editor/sheet_manager/sheet_tools.h"
#include "platform/files/file_error.h"
#include "services/progress.h"
#include "sheet/saving/save_state.h"
#include "sheet/saving/save_timer.h"
#include "sheet/sheet.h"

#include <QScopeGuard>

namespace pavilune::editor {

namespace {

bool IsChanged(const Sheet* sheet)
{
    return !sheet->GetStatus().IsUpToDate();
}

} // namespace

SaveLoop::SaveLoop(OpenNote& note, SheetList& list, SheetTools& tools) : _note(note), _list(list), _tools(tools)
{
    connect(&list, &SheetList::Cleared, this, [this] { _reportedCauses.clear(); });
}

bool SaveLoop::IsUpToDate() const
{
    return _note.FilesAreInStep() && _list.IsUpToDate();
}

Task<> SaveLoop::AutoSaveAsync()
{
    return _note.TakeTurnAsync([this] { return TimedPassAsync(); });
}

Task<SaveResult> SaveLoop::SaveAsync()
{
    SaveResult result{.saved = false};
    co_await _note.TakeTurnAsync(std::bind(&SaveLoop::SaveInTurnAsync, this, &result));
    co_return result;
}

Task<> SaveLoop::SaveInTurnAsync(SaveResult* result)
{
    const QPointer self(this);
    while (self) {
        // Again after every pass: the pen was free while the pages were written.
        _tools.FinishEditing();
        result->saved = IsUpToDate();
        if (result->saved || !result->failure.isEmpty())
            co_return;
        result->failure = co_await PassAsync();
    }
}

Task<> SaveLoop::TimedPassAsync()
{
    // The user may be typing or have a selection open, and goes on undisturbed: pages are saved as they are seen.
    if (!IsUpToDate() && NoteData::RootFolder())
        co_await PassAsync();
}

Task<QString> SaveLoop::PassAsync()
{
    const QPointer self(this);
    _failure.clear();
    SaveTimer::InProgress = true;
    SaveState::ProgressShow(_list.GetCount());
    const auto done = qScopeGuard([] {
        SaveState::ProgressHide();
        SaveTimer::InProgress = false;
    });

    try {
        if (!_note.FilesAreInStep())
            co_await _note.SynchronizeAsync();
        const bool renamed = self && co_await _note.FollowOutsideChangesAsync();
        if (renamed && self)
            emit NoteRenamedOnDisk();
        if (self)
            co_await SavePagesAsync();
    } catch (const std::exception& failure) {
        if (self)
            Fail(failure);
    }
    if (!self)
        co_return QString();
    if (_failure.isEmpty())
        _reportedCauses.clear();
    co_return QString(_failure);
}

Task<> SaveLoop::SavePagesAsync()
{
    const QPointer self(this);
    const NotePtr note = _note.Get();
    // During a pass pages can only be appended, and those wait for the next one.
    const int count = _list.GetCount();
    note->files.AddMissingFiles(count);
    for (int index = 0; index < count; ++index) {
        // The first page carries the note's paper, also when nothing was ever written on it.
        if (IsChanged(_list.Get(index)) || (index == 0 && !_list.Get(0)->File()))
            co_await SaveSheetAsync(_list.Get(index));
        if (!self)
            co_return;
        SaveState::ProgressStep();
        Progress::Step();
    }
    co_await note->files.RemoveExtraFilesAsync(_list.GetCount());
}

Task<> SaveLoop::SaveSheetAsync(QPointer<Sheet> sheet)
{
    try {
        co_await sheet->SaveSheetAsync(_note.Get());
        if (sheet)
            emit _list.PageUpdated(sheet);
    } catch (const std::exception& failure) {
        // The page stays changed, and the others may still be written.
        if (sheet)
            Fail(failure);
    }
}

void SaveLoop::Fail(const std::exception& failure)
{
    const QString message = MessageOf(failure);
    if (_failure.isEmpty())
        _failure = message;
    const auto* fileError = dynamic_cast<const FileError*>(&failure);
    const QString cause = fileError ? fileError->Reason() : message;
    if (_reportedCauses.contains(cause))
        return;
    _reportedCauses.insert(cause);
    emit SaveFailed(message);
}

} // namespace pavilune::editor
