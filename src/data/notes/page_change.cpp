/*
 * Collects steps without touching the disk, then runs them as one through a PageJournal. Each step
 * has an entry at the same index in _steps and in _files, where a null handle means that there is
 * none to update. _leaving holds the old paths, so that Discard and IsVacated can take account of
 * steps that have not run yet.
 */
#include "data/notes/page_change.h"

#include "data/note_data.h"
#include "data/notes/disk_change.h"
#include "platform/error.h"

namespace pavilune {

void PageChange::Move(const StorageFile& file, const QString& name)
{
    const StorageFile target = _folder.File(name);
    if (file && file != target)
        AddStep({file.Path(), target.Path(), {}}, file);
}

StorageFile PageChange::Add(const StorageFile& original, const QString& name)
{
    StorageFile file = _folder.File(name);
    // The returned handle names a file that exists only once RunAsync has placed it.
    AddStep({{}, file.Path(), original.Path()}, {});
    return file;
}

void PageChange::Discard(const StorageFile& file)
{
    if (file.Exists() && !_leaving.contains(file.Path()))
        AddStep({file.Path(), {}, {}}, {});
}

bool PageChange::IsVacated(const QString& name) const
{
    const StorageFile file = _folder.File(name);
    return _leaving.contains(file.Path()) || !file.Exists();
}

// The renames are quick, and are made on this thread so that no page can read its file under a name that has passed
// to another page. Whatever waits for the disk runs on a worker.
Task<> PageChange::RunAsync() const
{
    if (IsEmpty())
        co_return;
    const DiskChange changing;
    PageJournal journal(HomeOf(_folder), _steps);
    try {
        co_await RunOnWorker([&journal] { journal.Prepare(); });
        journal.Park();
        // The parked pages are in their slots now, and a handle with the old path would find
        // nothing there.
        UpdateHandles(journal);
        co_await RunOnWorker([&journal] { journal.Commit(); });
        journal.Place();
        UpdateHandles(journal);
    } catch (const Error&) {
        journal.Undo();
        UpdateHandles(journal);
        throw;
    }
    // Outside the try block, because the pages are in place by now and must not be taken back.
    co_await RunOnWorker([&journal] { journal.Finish(); });
}

QString PageChange::HomeOf(const StorageFolder& folder)
{
    const StorageFolder root = NoteData::RootFolder();
    // The slash keeps "/lib2/Art" from counting as part of "/lib".
    return root && folder.Path().startsWith(root.Path() + '/') ? root.Path() : folder.Path();
}

void PageChange::AddStep(PageJournal::Step step, const StorageFile& file)
{
    _leaving.insert(step.from);
    _steps.push_back(std::move(step));
    _files.push_back(file);
}

void PageChange::UpdateHandles(const PageJournal& journal) const
{
    for (size_t step = 0; step < _files.size(); ++step) {
        if (_files[step])
            _files[step].SetPath(journal.PathOf(step));
    }
}

} // namespace pavilune
