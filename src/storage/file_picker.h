// Lets the user pick a file or a folder. Every picker gives a null handle when it is cancelled.
#pragma once

#include "platform/async/async.h"
#include "platform/files/storage_item.h"

namespace pavilune::FilePicker {

Task<StorageFile> SelectImageAsync();
Task<StorageFile> SelectImageOrPDFAsync();
/// Where to write a PDF file. The file is not created, and the user has agreed to replace one that exists.
Task<StorageFile> SaveAsPDFAsync();
Task<StorageFolder> SelectFolderAsync();

} // namespace pavilune::FilePicker
