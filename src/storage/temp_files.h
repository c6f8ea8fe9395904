// Scratch files in the program's temporary folder. Everything but Initialize is safe on a worker.
#pragma once

#include "platform/files/storage_item.h"

#include <vector>

namespace pavilune::TempFiles {

/// Empties the folder of what earlier runs left. Only the one running instance may call it.
void Initialize();

/// An empty file, in place of any of that name.
StorageFile CreateTempFile(const QString& name);
/// An empty file with a name of its own that ends in ".png".
StorageFile CreateTempFile();

/// The copy replaces any file of that name.
StorageFile CopyToTempFolder(const StorageFile& file, const QString& name);
/// The copies keep the names and the order, and each is a file of its own, also where two names are the same.
std::vector<StorageFile> CopyToTempFolder(const std::vector<StorageFile>& files);

} // namespace pavilune::TempFiles
