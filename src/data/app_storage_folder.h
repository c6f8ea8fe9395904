// Where the library lives. The user chooses a location, and the library root is a folder inside that.
#pragma once

#include "platform/async/async.h"
#include "platform/files/storage_item.h"

#include <QString>

namespace pavilune::AppStorageFolder {

/// The root inside `location` (a path, or Settings::LocalFolder), created when missing. Null when the location can't
/// be opened. Throws Error, which says why, when it opens but can't hold a root.
StorageFolder GetStorageFolder(const QString& location);
/// Without a root in use, says why, in the words of `problem` where they are given, and offers to choose another
/// location or to exit. Either answer ends the program.
Task<> PromptIfAccessErrorAsync(QString problem = {});
/// Lets the user pick a location. Null when none was picked, or one that won't do, which the user is told.
Task<StorageFolder> SelectAsync();

/// Copies the library to `newRoot` and switches to it; the old one stays. Save the open note first. A root inside
/// the library, or a failed copy, throws Error, and the location setting goes back to the library in use.
/// When both places hold something, asks whether to overwrite or to switch without copying.
Task<> UpdateRootFolderCheckingConflictsAsync(StorageFolder newRoot);

} // namespace pavilune::AppStorageFolder
