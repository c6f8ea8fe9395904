// Prints page files, one to a sheet, after showing a preview in which the user chooses the paper.
#pragma once

#include "data/notes/note.h"
#include "platform/async/async.h"

namespace pavilune::Printer {

/// Ends when the pages have gone to the printer or the user has cancelled. Tells the user of a failure itself.
Task<> PrintAsync(NotePtr note, PageFiles files);

} // namespace pavilune::Printer
