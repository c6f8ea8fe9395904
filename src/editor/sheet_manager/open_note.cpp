#include "editor/sheet_manager/open_note.h"

#include "data/last_note.h"
#include "editor/sheet_manager/cacher.h"
#include "editor/sheet_manager/sheet_list.h"
#include "services/dictionary.h"
#include "services/message_service.h"
#include "services/progress.h"
#include "sheet/saving/save_timer.h"
#include "sheet/sheet.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPointer>

namespace pavilune::editor {
namespace {

using Dictionary::GetString;

/// Long enough for a sync tool to put all the pages of a note in place, and short enough to show the change at once.
constexpr int CheckDelay = 500;

struct KnownPage {
    QString path;
    FileIdentity identity;
};

struct OutsideChanges {
    /// Indexes of the pages whose files are gone.
    std::vector<int> gone;
    /// The name under which the note's files are now, when all have gone there.
    QString renamedTo;
    /// Page files of the note that no page knows.
    int added = 0;
};

/// The name under which another program has put the very files of `pages`, which have all gone. Empty when there is
/// none.
QString FindNewName(const QString& folder, const QString& name, const std::vector<KnownPage>& pages)
{
    const QStringList files = QDir(folder).entryList({"*#*.png"}, QDir::Files);
    for (int index = 0; index < std::ssize(pages); ++index) {
        if (!pages[index].identity.IsFile())
            continue;
        for (const QString& file : files) {
            const QString other = FileInfo::GetName(file);
            if (FileInfo::GetPageNumber(file) == index + 1 && !other.isEmpty() && other != name &&
                pages[index].identity.Matches(QDir(folder).filePath(file)))
                return other;
        }
    }
    return {};
}

/// For a worker. Costs a look at each page's file and one at the folder, unless something has changed.
OutsideChanges FindOutsideChanges(const QString& folder, const QString& name, const std::vector<KnownPage>& pages)
{
    OutsideChanges changes;
    int withFiles = 0;
    for (int index = 0; index < std::ssize(pages); ++index) {
        if (pages[index].path.isEmpty())
            continue;
        ++withFiles;
        if (!QFile::exists(pages[index].path))
            changes.gone.push_back(index);
    }
    const PageFiles onDisk = FileHelper::GetFiles(StorageFolder(folder), name);
    for (int index = 0; index < std::ssize(onDisk); ++index) {
        if (onDisk[index] && (index >= std::ssize(pages) || pages[index].path.isEmpty()))
            ++changes.added;
    }
    if (!changes.gone.empty() && std::ssize(changes.gone) == withFiles && changes.added == 0)
        changes.renamedTo = FindNewName(folder, name, pages);
    return changes;
}

} // namespace

OpenNote::OpenNote(SheetList& list, Cacher& cacher) : _list(list), _cacher(cacher)
{
    _check.setSingleShot(true);
    _check.setInterval(CheckDelay);
    connect(&_watcher, &QFileSystemWatcher::directoryChanged, &_check, qOverload<>(&QTimer::start));
    connect(&_check, &QTimer::timeout, this, [this] { Spawn(TakeOutsideVersionsAsync()); });
    // Another program may have changed the files while the window was elsewhere, and inotify misses a network disk.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive && _note)
            _check.start();
    });
}

Task<> OpenNote::WithFilesAtRestAsync(std::function<Task<>()> job)
{
    return TakeTurnAsync([this, job] { return _cacher.WhileStillAsync(job); });
}

void OpenNote::Set(NotePtr note)
{
    _note = std::move(note);
    _filesAreInStep = true;
    _told.clear();
    Watch();
}

void OpenNote::Watch()
{
    const QString folder = _note && _note->projectFolder ? _note->projectFolder.Path() : QString();
    if (_watcher.directories() == QStringList(folder))
        return;
    if (!_watcher.directories().isEmpty())
        _watcher.removePaths(_watcher.directories());
    if (!folder.isEmpty())
        _watcher.addPath(folder);
}

Task<> OpenNote::TakeOutsideVersionsAsync()
{
    const QPointer self(this);
    bool later = false;
    co_await WithFilesAtRestAsync([this, &later] { return RereadChangedPagesAsync(&later); });
    if (self && later)
        _check.start();
}

Task<> OpenNote::RereadChangedPagesAsync(bool* later)
{
    // Until the files have the names of the pages' places, they are looked at again after they have been renamed.
    if (!_note || !_filesAreInStep)
        co_return;
    const QPointer self(this);
    std::vector<QPointer<Sheet>> sheets;
    std::vector<KnownPage> pages;
    for (Sheet* sheet : _list.Sheets()) {
        if (sheet->IsLoaded() && sheet->File()) {
            sheets.emplace_back(sheet);
            pages.push_back({sheet->File().Path(), sheet->KnownFile()});
        }
    }
    // One look at the size and time of each file, on a worker; the page itself reads a file that may have changed.
    const std::vector<bool> replaced = co_await RunOnWorker([pages] {
        std::vector<bool> replaced;
        replaced.reserve(pages.size());
        for (const KnownPage& page : pages)
            replaced.push_back(page.identity.MayBeReplacedAt(page.path));
        return replaced;
    });
    for (std::size_t index = 0; self && index < sheets.size(); ++index) {
        const QPointer<Sheet>& sheet = sheets[index];
        if (!replaced[index] || !sheet)
            continue;
        const Sheet::Reread reread = co_await sheet->TakeOutsideVersionAsync();
        if (!self)
            co_return;
        *later = *later || reread == Sheet::Reread::Later;
        if (reread == Sheet::Reread::Taken && sheet)
            emit _list.PageUpdated(sheet);
    }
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

Task<bool> OpenNote::FollowOutsideChangesAsync()
{
    const QPointer self(this);
    const NotePtr note = _note;
    Watch();
    if (!note || note->IsFolderNote() || !note->projectFolder)
        co_return false;
    std::vector<KnownPage> pages;
    for (const Sheet* sheet : _list.Sheets())
        pages.push_back({sheet->File().Path(), sheet->KnownFile()});
    const OutsideChanges changes = co_await RunOnWorker([folder = note->projectFolder.Path(), name = note->name,
                                                         pages] { return FindOutsideChanges(folder, name, pages); });
    if (!self || _note != note)
        co_return false;

    QStringList told;
    const QString name = note->name;
    if (!changes.renamedTo.isEmpty()) {
        // The handles are the note's too, and whoever else holds one.
        note->name = changes.renamedTo;
        for (Sheet* sheet : _list.Sheets()) {
            const StorageFile moved = note->projectFolder.File(note->GetFileName(sheet->SaveIndex()));
            if (sheet->File() && QFile::exists(moved.Path()))
                sheet->File().SetPath(moved.Path());
        }
        LastNote::Set(note);
        told << GetString("NoteRenamedOutside", name, changes.renamedTo);
    } else if (!changes.gone.empty()) {
        // Nothing of the user's is lost, and the note is not left as a fragment.
        for (const int index : changes.gone) {
            if (Sheet* sheet = _list.Get(index); sheet->IsLoaded())
                sheet->GetStatus().Invalidate();
        }
        told << GetString("PagesRemovedOutside", name);
    }
    if (changes.added > 0)
        told << GetString("PagesAddedOutside", name);
    for (const QString& message : told) {
        if (!_told.contains(message)) {
            _told << message;
            MessageService::ShowNoWait(message);
        }
    }
    co_return !changes.renamedTo.isEmpty();
}

} // namespace pavilune::editor
