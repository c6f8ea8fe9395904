// Appends a picture as one page to a note, or a PDF file as one page for each of its own.
//
// A PDF that can't be opened is reported here and adds nothing. Its pages are rendered behind the progress dialog,
// which the caller hides; when the user interrupts, the pages so far stay. Other failures hide it and throw Error.
#pragma once

#include "data/notes/note.h"
#include "platform/async/async.h"
#include "platform/files/storage_item.h"

namespace pavilune::FileImporter {

/// Also makes the paper of the open note follow the file. True when that is the paper of a note that the file begins,
/// which its pages were written on.
Task<bool> ImportFileAsync(NotePtr note, StorageFile file);
Task<> InsertFileAsync(NotePtr note, StorageFile file);

} // namespace pavilune::FileImporter
