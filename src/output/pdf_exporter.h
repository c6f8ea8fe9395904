// Exports page files to one PDF file that the user chooses, and then offers to open it. Each page that is not empty
// becomes a page of the paper that its note's first page file names. The target is replaced only by a complete PDF;
// a failure is thrown. Cancelling the picker does nothing.
#pragma once

#include "data/notes/note.h"
#include "platform/async/async.h"

#include <vector>

namespace pavilune::PdfExporter {

/// Some or all pages of one note, in the order given.
Task<> ExportAsync(NotePtr note, PageFiles files);
/// Whole notes, less the folder notes. With two or more in the list, each gets a bookmark.
Task<> ExportAsync(NoteList notes);

/// The pages of one note in a document.
struct Section {
    NotePtr note;
    PageFiles files;
    bool bookmarked = false;
};

/// The export itself, which asks nothing. Throws Error when there is no page to write.
Task<> WriteAsync(std::vector<Section> sections, StorageFile target);

} // namespace pavilune::PdfExporter
