// Lists folders and copies whole trees. A copy merges into what is there: files of the same name are replaced, others
// stay.
#pragma once

#include "platform/async/async.h"
#include "platform/files/storage_item.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace pavilune::FolderHelper {

struct Entry {
    QString name;
    bool isFolder = false;
};

/// The files and folders in a folder, staged ones too, in no order. It reads little but names, so it is quick also
/// with thousands of pages. Safe to call on a worker.
std::vector<Entry> List(const QString& path);

/// Copies `source` into the folder `name` of `destination`. When it fails, a folder that it created is removed.
Task<StorageFolder> CopyAsAsync(StorageFolder source, StorageFolder destination, QString name);
/// Copies the content of `source` into `destination` behind the progress dialog.
Task<> CopyProgressAsync(StorageFolder source, StorageFolder destination);

/// For walks through a tree: throws Error when `path` is a link back to, or to above, one of the folders `passed`
/// on the way to it.
void RequireNoLoop(const QString& path, const QStringList& passed);

} // namespace pavilune::FolderHelper
