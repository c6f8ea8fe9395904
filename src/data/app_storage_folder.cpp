/*
 * Finds, chooses and changes the folder that holds the library. GetStorageFolder turns a location
 * into a root inside it, and UpdateRootFolderCheckingConflictsAsync switches to such a root. The
 * switch asks about conflicts, copies, lets LastNote follow, and only then hands the new root to
 * NoteData and reloads. Where there is an old library, giving up before that point puts the
 * location setting back.
 */
#include "data/app_storage_folder.h"

#include "data/last_note.h"
#include "data/note_data.h"
#include "platform/error.h"
#include "platform/files/app_folders.h"
#include "platform/files/file_error.h"
#include "platform/ui/dialog.h"
#include "services/dictionary.h"
#include "services/message_service.h"
#include "setting/settings.h"
#include "storage/file_picker.h"
#include "storage/folder_helper.h"

#include <QCoreApplication>
#include <QDir>
#include <QScopeGuard>

namespace pavilune::AppStorageFolder {
namespace {

using Dictionary::GetString;

/// A root of this name is used where there is one, but never created.
constexpr QLatin1String PreferredRoot("Pavilune");

StorageFolder OpenLocation(const QString& location)
{
    // Only the local folder is made on demand. A chosen location that is missing, say on a drive
    // that is not connected, gives a null folder instead of a new, empty library.
    if (location == Settings::LocalFolder)
        QDir().mkpath(AppFolders::LocalPath());
    const QString path = location == Settings::LocalFolder ? AppFolders::LocalPath() : location;
    const StorageFolder folder(path);
    // A relative path is refused, since it would depend on the working directory.
    return QDir::isAbsolutePath(path) && folder.Exists() ? folder : StorageFolder();
}

/// Callers store a new location before they move the library there. If it stayed, the next start would show no notes.
void StoreLocationInUse()
{
    // The setting holds the location and not the root, hence the parent: for a root
    // D:/Notes/Pavilune it is D:/Notes. The local folder is stored as its marker, which
    // OpenLocation turns back into a path.
    const QString location = NoteData::RootFolder().Parent().Path();
    const bool isLocal = location == StorageFolder(AppFolders::LocalPath()).Path();
    Settings::AppFolderOption.Set(isLocal ? Settings::LocalFolder : location);
}

bool IsInUse(const StorageFolder& root)
{
    // Containment both ways means the same folder. One way alone would also hold for a root nested
    // in the other.
    return NoteData::RootFolder().Contains(root) && root.Contains(NoteData::RootFolder());
}

bool IsEmpty(const StorageFolder& folder)
{
    return folder.GetFiles().empty() && folder.GetFolders().empty();
}

Task<> WarnExistingAsync(StorageFolder root)
{
    Dialog dialog(GetString("SelectParentFolder"));
    dialog.SetText(GetString("ExistingJorvaneFolder", Settings::Storage, root.Parent().Path()));
    dialog.AddButton(Dialog::Result::Primary, GetString("Close"));
    co_await dialog.ShowAsync();
}

constexpr Dialog::Result Overwrite = Dialog::Result::Secondary;
constexpr Dialog::Result SkipCopy = Dialog::Result::Primary;

Task<Dialog::Result> ConflictWarningAsync(StorageFolder newRoot)
{
    Dialog dialog;
    dialog.SetText(GetString("ConflictWarning", newRoot.Name() + ". \n"));
    dialog.AddButton(Overwrite, GetString("OverwriteConflicts"));
    dialog.AddButton(SkipCopy, GetString("SkipCopy"));
    // Escape answers like SkipCopy, which writes over nothing, but the switch to the new root
    // still follows.
    dialog.SetEscapeButton(SkipCopy);
    co_return co_await dialog.ShowAsync();
}

} // namespace

StorageFolder GetStorageFolder(const QString& location)
{
    StorageFolder folder = OpenLocation(location);
    if (!folder)
        return folder;
    try {
        const StorageFolder preferred = folder.TryGetFolder(PreferredRoot);
        return preferred ? preferred : folder.CreateFolder(Settings::Storage);
    } catch (const FileError& failure) {
        // Callers get an Error that names the location and the reason, while a location that can't
        // be opened is returned as null above.
        throw Error(GetString("LocationCantHoldNotes", folder.Path(), failure.Reason()));
    }
}

Task<> PromptIfAccessErrorAsync(QString problem)
{
    if (NoteData::RootFolder())
        co_return;
    Dialog dialog(GetString("SaveLocationNotAccessible"));
    dialog.SetText(problem.isEmpty() ? GetString("CannotSave") : problem + ' ' + GetString("CannotSaveThere"));
    dialog.AddButton(Dialog::Result::Primary, GetString("ConfigureSaveLocation"));
    dialog.AddButton(Dialog::Result::Secondary, GetString("Exit"));
    const Dialog::Result answer = co_await dialog.ShowAsync();
    // The dialog closed without an answer, and the program goes on without a root.
    if (answer == Dialog::Result::None)
        co_return;
    if (answer == Dialog::Result::Primary) {
        // Only the setting changes here, for the next start. The program quits even when no
        // location was picked.
        if (const StorageFolder location = co_await SelectAsync())
            Settings::AppFolderOption.Set(location.Path());
    }
    QCoreApplication::quit();
}

Task<StorageFolder> SelectAsync()
{
    const StorageFolder folder = co_await FilePicker::SelectFolderAsync();
    // A folder of this name is taken for a root, and choosing it would put another root inside.
    // The warning names its parent.
    if (folder.Name() == Settings::Storage)
        co_await WarnExistingAsync(folder);
    else if (NoteData::RootFolder().Contains(folder))
        co_await MessageService::ShowErrorAsync(GetString("LocationInsideLibrary"));
    else
        co_return folder;
    co_return StorageFolder();
}

Task<> UpdateRootFolderCheckingConflictsAsync(StorageFolder newRoot)
{
    if (!newRoot || IsInUse(newRoot))
        co_return;
    if (const StorageFolder oldRoot = NoteData::RootFolder(); oldRoot.Exists()) {
        // From here on, every exit before the dismissal restores the setting: the nested root, a
        // dialog closed without an answer, and a copy that throws.
        auto stay = qScopeGuard(StoreLocationInUse);
        // A copy into the library's own subfolder would have its target within its source. The
        // rmdir below removes only an empty folder, so one that already held something stays.
        if (oldRoot.Contains(newRoot)) {
            // Resolving the root has just made it, and it would show up as a project or a folder note.
            QDir().rmdir(newRoot.Path());
            throw Error(GetString("LocationInsideLibrary"));
        }
        const bool mayConflict = !IsEmpty(oldRoot) && !IsEmpty(newRoot);
        // With either side empty there is nothing to ask, and Overwrite here just means to copy.
        const Dialog::Result answer = mayConflict ? co_await ConflictWarningAsync(newRoot) : Overwrite;
        if (answer == Dialog::Result::None)
            co_return;
        if (answer == Overwrite) {
            co_await FolderHelper::CopyProgressAsync(oldRoot, newRoot);
            // Only after a copy, since with SkipCopy the open note need not have a counterpart in
            // the new root.
            LastNote::FollowLibrary(oldRoot, newRoot);
        }
        stay.dismiss();
    }
    // Also reached when the old root no longer exists; then nothing is copied and the new root is
    // used as it is.
    NoteData::SetRootFolder(newRoot);
    co_await NoteData::ReloadAllAsync();
}

} // namespace pavilune::AppStorageFolder
