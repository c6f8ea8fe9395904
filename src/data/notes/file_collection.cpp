/*
 * Carries out changes to a note's pages on disk and in the list. Renumbering, moving and adding
 * work on a copy of the list, collect their steps in a PageChange, run it, and store the copy only
 * afterwards, so a failure leaves the list's entries in place. A null entry is a gap: it has no
 * file but takes up a page number. Files that ReplaceFiles puts out of the list wait in `_dropped`
 * until RenumberAsync discards them. Workers are given paths or handles of their own, not the
 * shared ones.
 */
#include "data/notes/file_collection.h"

#include "data/notes/disk_change.h"
#include "data/notes/page_change.h"
#include "services/logging.h"
#include "storage/folder_helper.h"

#include <QSet>

#include <algorithm>
#include <ranges>

namespace pavilune {
namespace {

std::vector<StorageFile> Existing(PageFiles files)
{
    std::erase_if(files, [](const StorageFile& file) { return !file; });
    return files;
}

QSet<QString> PathsOf(const PageFiles& files)
{
    QSet<QString> paths;
    for (const StorageFile& file : files)
        paths.insert(file.Path());
    return paths;
}

/// Handles of the same files, for a worker to own.
std::vector<StorageFile> Detached(const PageFiles& files)
{
    std::vector<StorageFile> detached;
    for (const StorageFile& file : Existing(files))
        detached.emplace_back(file.Path());
    return detached;
}

/// For a worker: the page files by their paths, with an empty one for a gap.
QStringList PathsInOrder(const PageFiles& files)
{
    QStringList paths;
    for (const StorageFile& file : files)
        paths.append(file ? file.Path() : QString());
    return paths;
}

bool HoldSameBytes(const StorageFile& first, const StorageFile& second)
{
    // Sizes are compared first, so files of different length are not read. A missing file equals
    // nothing, not even another missing one.
    return first && second && first.Size() == second.Size() && first.ReadAll() == second.ReadAll();
}

/// Whether `files` are the pages `paths`, gap for gap.
bool AreSamePages(const PageFiles& files, const QStringList& paths)
{
    // Runs to the longer of the two, so gaps at the end don't matter: one page equals the same
    // page followed by a gap, but not by a second page.
    for (qsizetype index = 0; index < std::max(qsizetype(files.size()), paths.size()); ++index) {
        const StorageFile file = index < std::ssize(files) ? files[index] : StorageFile();
        const QString path = index < paths.size() ? paths[index] : QString();
        if (path.isEmpty() ? bool(file) : !HoldSameBytes(file, StorageFile(path)))
            return false;
    }
    return true;
}

void EnsureFirstPage(PageFiles& files, const QString& noteName, PageChange& change)
{
    // Padding makes front() valid for an empty list. Callers come here after collecting their
    // other steps, because IsVacated asks the change about them.
    FileHelper::AddMissingFiles(files, 1);
    if (const QString name = FileHelper::GetPageName(noteName, 0); !files.front() && change.IsVacated(name))
        files.front() = change.Add({}, name);
}

} // namespace

PageFiles FileCollection::GetFiles(const std::vector<int>& indexes) const
{
    PageFiles files;
    for (const int index : indexes) {
        if (index < GetFileCount())
            files.push_back(_files.at(index));
    }
    return files;
}

std::vector<StorageFile> FileCollection::GetExistingFiles() const
{
    return Existing(_files);
}

std::vector<StorageFile> FileCollection::GetExistingFiles(const std::vector<int>& indexes) const
{
    return Existing(GetFiles(indexes));
}

StorageFile FileCollection::GetFile(int index) const
{
    return index < GetFileCount() ? _files.at(index) : StorageFile();
}

void FileCollection::Clear()
{
    *this = {};
}

void FileCollection::SetFileInPosition(const StorageFile& file, int pageNumber)
{
    // Page 4 on a list of 2 pads it to 4 entries, leaving a gap at index 2, and sets index 3.
    AddMissingFiles(pageNumber);
    SetFile(pageNumber - 1, file);
}

void FileCollection::RemoveFileAt(int index)
{
    Q_ASSERT(index >= 0);
    if (index < GetFileCount())
        _files.erase(_files.begin() + index);
}

void FileCollection::ReplaceFiles(PageFiles files)
{
    // Compared by path, so another handle of the same file counts as staying. Replacing a, b, c by
    // c, a drops only b.
    const QSet<QString> staying = PathsOf(files);
    for (const StorageFile& file : Existing(_files)) {
        if (!staying.contains(file.Path()))
            _dropped.push_back(file);
    }
    _files = std::move(files);
    _partial = false;
}

void FileCollection::SetFirstFileOnly(const StorageFile& file)
{
    _files = {file};
    _partial = true;
}

Task<> FileCollection::LoadAllFilesAsync(StorageFolder folder, QString noteName)
{
    SetLoadedFiles(
        co_await DiskChange::ReadBetweenAsync([path = folder.Path(), home = PageChange::HomeOf(folder), noteName] {
            // At the start of the program a note may be opened before the library has been read.
            std::ranges::for_each(PageJournal::Recover(home), Logging::Message);
            return FileHelper::GetFiles(StorageFolder(path), noteName);
        }));
}

void FileCollection::SetLoadedFiles(PageFiles found)
{
    // An old handle wins over an equal new one at the same place, because the editor's pages share
    // the old one and would miss later renames made through a new one. This must precede Clear,
    // which also forgets the dropped files and the partial mark.
    for (size_t index = 0; index < std::min(found.size(), _files.size()); ++index) {
        if (found[index] == _files[index])
            found[index] = _files[index];
    }
    Clear();
    _files = std::move(found);
}

Task<> FileCollection::DeleteFilesAsync()
{
    const DiskChange changing;
    co_await RunOnWorker(
        [files = Detached(_files)] { std::for_each(files.rbegin(), files.rend(), FileHelper::Delete); });
}

Task<> FileCollection::RemoveExtraFilesAsync(int position)
{
    std::vector<int> extra;
    for (int index = position; index < GetFileCount(); ++index)
        extra.push_back(index);
    return RemoveFilesAtAsync(std::move(extra));
}

Task<> FileCollection::RemoveFilesAtAsync(std::vector<int> indexes)
{
    // From the highest index down, since each removal shifts what lies behind it. A repeated index
    // would hit a neighbour, so duplicates go, which needs the sorting. For 1, 3, 1 the order is
    // 3, then 1.
    std::ranges::sort(indexes, std::greater());
    indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
    for (const int index : indexes) {
        if (const StorageFile file = GetFile(index))
            co_await RunOnWorker([path = file.Path()] { StorageFile(path).Delete(); });
        // Comes after the deletion, so when that throws, the entry stays. The files behind keep
        // their old names until a renumbering.
        RemoveFileAt(index);
    }
}

Task<> FileCollection::RenameFilesFromIndexToEndAsync(QString noteName, int index)
{
    return RenumberAsync(_files, std::move(noteName), index);
}

Task<> FileCollection::MoveFilesAsync(QString noteName, StorageFolder folder)
{
    PageFiles files = _files;
    PageChange change(folder);
    std::vector<std::pair<QString, QString>> moves;
    for (int index = 0; index < std::ssize(files); ++index) {
        const QString name = FileHelper::GetPageName(noteName, index);
        // The old paths are noted now, since the shared handles show the new ones once the change
        // has run.
        if (files[index] && files[index] != folder.File(name))
            moves.emplace_back(files[index].Path(), folder.File(name).Path());
        change.Move(files[index], name);
    }
    EnsureFirstPage(files, noteName, change);
    co_await change.RunAsync();
    _files = files;
    // The copies that were kept of pages go with them, so that the user finds them beside the note.
    co_await RunOnWorker([moves] {
        for (const auto& [from, to] : moves)
            FileHelper::MoveKeptCopies(from, to);
    });
}

Task<> FileCollection::AddCopiesAsync(PageFiles files, QString noteName, StorageFolder folder)
{
    PageFiles all = _files;
    PageChange change(folder);
    for (const StorageFile& file : files) {
        // Names go on from the end, and gaps count: with 3 entries the first copy becomes page 4.
        const QString name = FileHelper::GetPageName(noteName, static_cast<int>(all.size()));
        all.push_back(file ? change.Add(file, name) : StorageFile());
    }
    if (!change.IsEmpty())
        EnsureFirstPage(all, noteName, change);
    co_await change.RunAsync();
    _files = all;
}

Task<> FileCollection::CopyFilesToFolderAsync(StorageFolder folder, QString noteName) const
{
    const DiskChange changing;
    // Reads through FileHelper directly, as ReadBetweenAsync would wait for the DiskChange held
    // here and never return.
    co_await RunOnWorker([pages = PathsInOrder(_files), path = folder.Path(), noteName] {
        const StorageFolder folder(path);
        PageFiles old = FileHelper::GetFiles(folder, noteName);
        // A page that holds just what would replace it stays as it is.
        QList<int> changed;
        for (int index = 0; index < pages.size(); ++index) {
            if (pages[index].isEmpty())
                continue;
            // A page found equal leaves both lists, so it is neither deleted nor copied. With old
            // pages a, b, c and new ones a, x, page 1 stays, b and c go, and x becomes page 2. The
            // deleting comes first because old pages hold names that the copies need.
            if (index < std::ssize(old) && HoldSameBytes(old[index], StorageFile(pages[index])))
                old[index] = {};
            else
                changed.append(index);
        }
        std::ranges::for_each(old, FileHelper::Delete);
        for (const int index : changed)
            StorageFile(pages[index]).Copy(folder, FileHelper::GetPageName(noteName, index));
    });
}

Task<QString> FileCollection::FindCopyAsync(StorageFolder folder, std::function<bool(const QString&)> mayBe) const
{
    co_return co_await DiskChange::ReadBetweenAsync([pages = PathsInOrder(_files), path = folder.Path(), mayBe] {
        QSet<QString> owners;
        for (const auto& [entry, isFolder] : FolderHelper::List(path)) {
            if (const QString owner = FileInfo::GetName(entry);
                !isFolder && FileInfo::GetPageNumber(entry) > 0 && mayBe(owner))
                owners.insert(owner);
        }
        QStringList names(owners.begin(), owners.end());
        // Shortest first, then by text, so the first match is the answer: "Trip" comes before
        // "Trip (1)", and that before "Trip (10)".
        std::ranges::sort(names, {}, [](const QString& name) { return std::pair(name.size(), name); });
        const std::vector<PageFiles> found = FileHelper::GetFilesOfEach(StorageFolder(path), names);
        for (qsizetype index = 0; index < names.size(); ++index) {
            if (AreSamePages(found[index], pages))
                return names[index];
        }
        return QString();
    });
}

Task<> FileCollection::RenumberAsync(PageFiles files, QString noteName, int index)
{
    const std::vector<StorageFile> existing = Existing(files);
    // Only gaps and nothing dropped: there is no file to tell the folder by, and nothing to do on
    // disk.
    if (existing.empty() && _dropped.empty()) {
        _files = files;
        co_return;
    }
    const StorageFolder folder = (existing.empty() ? _dropped : existing).front().Parent();

    PageChange change(folder);
    std::vector<StorageFile> unwanted = _dropped;
    for (; index < std::ssize(files); ++index) {
        const QString name = FileHelper::GetPageName(noteName, index);
        change.Move(files.at(index), name);
        if (files[index])
            unwanted.push_back(folder.File(name));
    }
    const QSet<QString> pages = PathsOf(files);
    for (const StorageFile& file : unwanted) {
        // Files of the list are spared, even when another page takes their name. With page 2 of 3
        // dropped, page 3 takes its name and the old page 2 is discarded; when pages 2 and 3 trade
        // places, neither is.
        if (!pages.contains(file.Path()))
            change.Discard(file);
    }
    EnsureFirstPage(files, noteName, change);

    co_await change.RunAsync();
    _files = files;
    // Only after success, so a failed change leaves the dropped files for the next try.
    _dropped.clear();
}

} // namespace pavilune
