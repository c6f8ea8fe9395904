// Copies the page files of notes into a folder that the user picks, replacing files of the same names.
#pragma once

#include "data/notes/note.h"
#include "platform/async/async.h"

namespace pavilune::ExporterToFolder {

/// Cancelling the picker does nothing. The first file that can't be copied ends the work and is thrown.
Task<> ExportAsync(NoteList notes);

} // namespace pavilune::ExporterToFolder
