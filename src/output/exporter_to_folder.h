// Copies the page files of notes into a folder that the user picks. Each note lands whole: over an earlier copy of
// itself, under its own name when it may have it there, and otherwise under the folder's next free one.
#pragma once

#include "data/notes/note.h"
#include "platform/async/async.h"

namespace pavilune::ExporterToFolder {

/// Cancelling the picker does nothing. The first file that can't be copied ends the work and is thrown. The user is
/// told of every note that took another name.
Task<> ExportAsync(NoteList notes);

} // namespace pavilune::ExporterToFolder
