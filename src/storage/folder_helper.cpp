/*
 * Lists folders through the system's directory calls and copies trees folder by folder.
 * CopyAsAsync and CopyProgressAsync do the disk work on a worker, where CopyAs calls itself for
 * each subfolder. On the way down it hands on the folders passed so far, from which RequireNoLoop
 * tells a link that leads back.
 */
#include "storage/folder_helper.h"

#include "platform/files/file_error.h"
#include "services/dictionary.h"
#include "services/progress.h"
#include "storage/file_helper.h"

#include <QFile>
#include <QFileInfo>

#include <dirent.h>

#include <algorithm>
#include <memory>

namespace pavilune::FolderHelper {
namespace {

void CopyFiles(const StorageFolder& source, const StorageFolder& destination)
{
    for (const StorageFile& file : source.GetFiles())
        FileHelper::Copy(file, destination);
}

void CopyAs(const StorageFolder& source, const StorageFolder& destination, const QString& name, QStringList passed)
{
    // Checked before anything is created, so a refused link leaves no folder behind.
    RequireNoLoop(source.Path(), passed);
    // Only a link can bring this about, and the copy would go on to copy itself.
    if (source.Contains(destination))
        throw FileError("copy", source.Path(), "the copy would lie inside it");
    // `passed` is a copy of the caller's list, so it holds only the folders above this one, not
    // its siblings.
    passed.append(source.Path());

    // Has to be asked before CreateFolder, after which the folder is there in any case. The answer
    // decides whether a failure may remove it: a folder that was merged into also holds files that
    // were there before.
    const bool existed = destination.Folder(name).Exists();
    const StorageFolder copy = destination.CreateFolder(name);
    try {
        CopyFiles(source, copy);
        for (const StorageFolder& subfolder : source.GetFolders())
            CopyAs(subfolder, copy, subfolder.Name(), passed);
    } catch (const Error&) {
        if (!existed)
            copy.DeletePermanently();
        throw;
    }
}

} // namespace

std::vector<Entry> List(const QString& path)
{
    const std::unique_ptr<DIR, int (*)(DIR*)> folder(::opendir(QFile::encodeName(path).constData()), ::closedir);
    if (!folder)
        throw FileError("open the folder", path);

    std::vector<Entry> entries;
    while (true) {
        // readdir gives null both at the end and on failure, and only errno tells them apart. It
        // is cleared before each call, because other calls in the loop may have set it.
        errno = 0;
        const dirent* entry = ::readdir(folder.get());
        if (!entry && errno != 0)
            throw FileError("read the folder", path);
        if (!entry)
            return entries;

        QString name = QFile::decodeName(entry->d_name);
        if (name == u"." || name == u"..")
            continue;
        // The type in the entry spares a look at the file itself. Links, and entries whose type
        // the file system doesn't tell, are looked up by path, which follows the link; one that
        // leads nowhere is left out.
        if (entry->d_type == DT_REG || entry->d_type == DT_DIR)
            entries.push_back({std::move(name), entry->d_type == DT_DIR});
        else if (const QFileInfo target(path + '/' + name); target.isFile() || target.isDir())
            entries.push_back({std::move(name), target.isDir()});
    }
}

Task<StorageFolder> CopyAsAsync(StorageFolder source, StorageFolder destination, QString name)
{
    co_await RunOnWorker([from = source.Path(), to = destination.Path(), name] {
        CopyAs(StorageFolder(from), StorageFolder(to), name, {});
    });
    co_return destination.Folder(name);
}

Task<> CopyProgressAsync(StorageFolder source, StorageFolder destination)
{
    const std::vector<StorageFolder> subfolders = source.GetFolders();
    const Progress::Scope progress(static_cast<int>(subfolders.size()));
    Progress::Message(Dictionary::GetString("CopyingYourNotes"));
    co_await RunOnWorker(
        [from = source.Path(), to = destination.Path()] { CopyFiles(StorageFolder(from), StorageFolder(to)); });
    // One at a time, with a step after each, so that the steps add up to the count given to the
    // progress scope. When one fails, those copied before it stay.
    for (const StorageFolder& subfolder : subfolders) {
        co_await CopyAsAsync(subfolder, destination, subfolder.Name());
        Progress::Step();
    }
}

void RequireNoLoop(const QString& path, const QStringList& passed)
{
    if (!QFileInfo(path).isSymLink())
        return;
    const StorageFolder target(path);
    const auto leadsBackTo = [&target](const QString& folder) { return target.Contains(StorageFolder(folder)); };
    // The first test needs nothing in `passed`, so it also works for the folder that a walk starts
    // with.
    if (target.Contains(target.Parent()) || std::ranges::any_of(passed, leadsBackTo))
        throw FileError("follow the link", path, "it leads round in a circle");
}

} // namespace pavilune::FolderHelper
