// The program's own folders, placed as the XDG base directories say. Each is created when it is asked for;
// that throws Error when it cannot be.
#pragma once

#include "platform/files/storage_item.h"

namespace pavilune::AppFolders {

/// Holds settings.ini.
StorageFolder Config();
/// Holds the trace log, the custom paper and, by default, the library.
StorageFolder Local();
/// Holds what can be made again, such as thumbnails.
StorageFolder Cache();
/// Scratch space inside Cache(), emptied at every start.
StorageFolder Temporary();

/// The same places without creating them.
QString ConfigPath();
QString LocalPath();
QString CachePath();
QString TemporaryPath();

} // namespace pavilune::AppFolders
