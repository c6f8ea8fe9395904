/*
 * Each change to the pages runs in two steps. A public method turns indexes into weak page
 * pointers at once and waits for the note's turn. In that turn a private method drops the pages
 * that have gone meanwhile and hands the actual change of the list to ChangePagesAsync. Appending
 * a blank page and inserting an image do without the turn. Since pages, and this object too, can
 * vanish during a wait, pointers are checked again after it.
 */
#include "editor/sheet_manager/page_operations.h"

#include "data/import/file_importer.h"
#include "editor/sheet_manager/cacher.h"
#include "editor/sheet_manager/open_note.h"
#include "editor/sheet_manager/save_loop.h"
#include "editor/sheet_manager/sheet_list.h"
#include "editor/sheet_manager/sheet_tools.h"
#include "platform/error.h"
#include "sheet/sheet.h"
#include "storage/file_helper.h"

#include <algorithm>
#include <exception>
#include <functional>

namespace pavilune::editor {

namespace {

std::vector<Sheet*> Remaining(const std::vector<QPointer<Sheet>>& pages)
{
    // A QPointer whose page has been destroyed turns into null here, and the next line drops it.
    // The rest keep their order.
    std::vector<Sheet*> sheets(pages.begin(), pages.end());
    std::erase(sheets, nullptr);
    return sheets;
}

/// All of the copies or none. An empty path stands for a page without a file.
std::vector<StorageFile> CopyPages(const QStringList& paths, const QString& folder)
{
    std::vector<StorageFile> copies;
    try {
        for (const QString& path : paths)
            copies.push_back(
                FileHelper::CopyToTemp(path.isEmpty() ? StorageFile() : StorageFile(path), StorageFolder(folder)));
    } catch (const Error&) {
        // One failed copy makes those before it useless, so they are deleted before the error goes
        // on to the caller.
        FileHelper::DeleteFiles(copies);
        throw;
    }
    return copies;
}

} // namespace

Task<Sheet*> PageOperations::InsertNewSheetAndNotifyAsync(int index)
{
    // InsertBeforeAsync writes through a pointer to this local, which stays valid because this
    // coroutine waits for it. It stays null if no note is open or the follower has gone, and the
    // caller then gets null.
    QPointer<Sheet> sheet;
    if (index < _list.GetCount())
        co_await _note.TakeTurnAsync(
            std::bind(&PageOperations::InsertBeforeAsync, this, QPointer(_list.Get(index)), &sheet));
    else if (_note.Get())
        sheet = _list.Insert(_list.GetCount()); // No file changes its name for that, so it need not wait for a save.
    if (sheet)
        co_await _cacher.RestoreAsync(sheet);
    co_return sheet.get();
}

Task<> PageOperations::InsertFileAsync(StorageFile file)
{
    return _note.TakeTurnAsync([this, file] { return ImportAsync(file); });
}

Task<> PageOperations::RemoveSheetsAsync(std::vector<int> indexes)
{
    co_await _note.TakeTurnAsync(std::bind(&PageOperations::RemoveAsync, this, Watch(indexes)));
}

Task<> PageOperations::ReorderPageAsync(std::vector<int> order)
{
    co_await _note.TakeTurnAsync(std::bind(&PageOperations::ReorderAsync, this, Watch(order)));
}

Task<> PageOperations::ClonePagesAsync(std::vector<int> indexes)
{
    co_await _note.TakeTurnAsync(std::bind(&PageOperations::CloneAsync, this, Watch(indexes)));
}

Task<> PageOperations::InsertImageAsync(StorageFile file)
{
    const QPointer<Sheet> sheet = _tools.GetSheetOnScreen();
    if (!file || !sheet)
        co_return;
    _tools.SetCurrentMode(Modes::Selecting);
    _tools.ClearSelection();
    co_await _cacher.RestoreAsync(sheet);
    // The page is looked at again after each wait, since it may have been removed meanwhile.
    if (sheet)
        co_await sheet->InsertFileAsync(file);
    if (sheet)
        emit _tools.SelectionChanged();
}

PageOperations::Pages PageOperations::Watch(const std::vector<int>& indexes) const
{
    const std::vector<Sheet*> sheets = _list.Get(indexes);
    return {sheets.begin(), sheets.end()};
}

Task<> PageOperations::InsertBeforeAsync(QPointer<Sheet> follower, QPointer<Sheet>* inserted)
{
    if (!follower)
        co_return;
    // The follower's place is read when the change runs, not when it was asked for, because
    // earlier turns may have moved it.
    const auto insert = [&] { *inserted = _list.Insert(follower->SaveIndex()); };
    co_await _note.ChangePagesAsync(insert);
    if (*inserted)
        emit FileInserted(*inserted);
}

Task<> PageOperations::ImportAsync(StorageFile file)
{
    const QPointer self(this);
    const NotePtr note = _note.Get();
    if (!note)
        co_return;
    // The importer writes behind the last file, which is safe only while the files bear the names of their places.
    if (!_note.FilesAreInStep())
        co_await _note.SynchronizeAsync();

    // Files from this number on are the ones that the import adds.
    const int first = note->files.GetFileCount();
    // The failure is kept until the end, so that files which arrived before it still get their
    // pages. Otherwise the note would hold files that no page shows.
    std::exception_ptr failure;
    try {
        co_await FileImporter::InsertFileAsync(note, file);
    } catch (...) {
        failure = std::current_exception();
    }
    // With 5 files before and 8 after, files 5, 6 and 7 get pages from index 5 on. If the list has
    // only 4 pages, they start at index 4, its end.
    if (const PageFiles& files = note->files.GetFiles(); self && note->files.GetFileCount() > first)
        co_await InsertPagesAsync(std::min(first, _list.GetCount()), {files.begin() + first, files.end()}, true);
    if (failure)
        std::rethrow_exception(failure);
}

Task<> PageOperations::RemoveAsync(Pages pages)
{
    // Remove looks for the smallest index, which needs at least one page, so an empty selection
    // stops here.
    if (const std::vector<Sheet*> sheets = Remaining(pages); !sheets.empty())
        co_await _note.ChangePagesAsync(std::bind(&PageOperations::Remove, this, sheets));
}

Task<> PageOperations::ReorderAsync(Pages order)
{
    // The pages are filtered inside the change, so one that goes during the wait also drops out of
    // the order.
    return _note.ChangePagesAsync([this, order] { _list.ReorderSheets(Remaining(order)); });
}

Task<> PageOperations::CloneAsync(Pages pages)
{
    const QPointer self(this);
    // The copies are made from the files.
    SaveResult result;
    // Unsaved edits would be missing from copies of the files, so the note is saved first and a
    // failed save ends the cloning with its error.
    co_await _saveLoop.SaveInTurnAsync(&result);
    // Filtered only after the save, during which pages may go. If none is left, even a failed save
    // is not reported.
    const std::vector<Sheet*> sheets = Remaining(pages);
    if (sheets.empty())
        co_return;
    if (!result.saved)
        throw Error(result.failure);

    QStringList paths;
    for (const Sheet* sheet : sheets)
        paths << sheet->File().Path();
    // The copies go together behind the last chosen page: for pages 1 and 4 they start at index 5.
    const int behind = std::ranges::max(sheets, {}, &Sheet::SaveIndex)->SaveIndex() + 1;
    // The worker gets only paths, not pages, so it touches nothing that belongs to the list.
    const auto copies = co_await RunOnWorker(std::bind(CopyPages, paths, _note.Get()->projectFolder.Path()));
    if (self)
        co_await InsertPagesAsync(behind, copies);
}

Task<> PageOperations::InsertPagesAsync(int index, std::vector<StorageFile> files, bool fromElsewhere)
{
    const QPointer self(this);
    co_await _note.ChangePagesAsync(std::bind(&PageOperations::Insert, this, index, files, fromElsewhere));
    // The signal goes out once all pages are in. A receiver might destroy this object, hence the
    // check in each round.
    for (int added = 0; self && added < std::ssize(files); ++added)
        emit _list.PageUpdated(_list.Get(index + added));
}

void PageOperations::Remove(const std::vector<Sheet*>& sheets)
{
    _tools.FinishEditing();
    // Read before the removal, while the pages still have their places. After pages 2 and 3 are
    // removed, index 2 holds the former page 4, which becomes the current one.
    const int first = std::ranges::min(sheets, {}, &Sheet::SaveIndex)->SaveIndex();
    _list.Remove(sheets);
    _tools.SetCurrentSheet(_list.Get(first));
}

void PageOperations::Insert(int index, const std::vector<StorageFile>& files, bool fromElsewhere)
{
    for (const StorageFile& file : files) {
        // Counting up keeps the order of the files: three files at index 5 land at 5, 6 and 7.
        Sheet* sheet = _list.Insert(index++, file);
        if (fromElsewhere)
            sheet->SetFileFromElsewhere();
    }
}

} // namespace pavilune::editor
