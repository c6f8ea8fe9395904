// Scratch files in the program's temporary folder. Everything but Initialize is safe on a worker.
#pragma once

#include "platform/files/storage_item.h"

namespace pavilune::TempFiles {

/// Empties the folder of what earlier runs left. Only the one running instance may call it.
void Initialize();

/// An empty file, in place of any of that name.
StorageFile CreateTempFile(const QString& name);
/// An empty file with a name of its own that ends in ".png".
StorageFile CreateTempFile();

/// The copy keeps the name, and replaces no other file of that name.
StorageFile CopyToTempFolder(const StorageFile& file);

} // namespace pavilune::TempFiles
