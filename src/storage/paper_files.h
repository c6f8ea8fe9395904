// The custom paper picture, "Paper/custom.png" in the local folder. A note that uses it carries a copy in its first
// page, so the note opened last decides what the file holds. The folder is made when it is needed.
#pragma once

#include "platform/async/async.h"
#include "platform/files/storage_item.h"

#include <QByteArray>

namespace pavilune::PaperFiles {

/// Null when there is none.
StorageFile GetCustomPaper();
/// Throws Error when there is none.
QByteArray CustomPaper2Bytes();
/// Makes `bytes` the custom paper. After a failure the old one is still there.
void LoadCustomPaper(const QByteArray& bytes);
/// Lets the user pick a picture, and makes it the custom paper at the open note's page size. Null when none was
/// picked. After a failure the old one is still there.
Task<StorageFile> SelectCustomPaperAsync();

} // namespace pavilune::PaperFiles
