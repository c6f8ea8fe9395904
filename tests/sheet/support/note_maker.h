// Writes notes of handwriting through the real saver, for tests and measurements.
#pragma once

#include "data/notes/note.h"
#include "platform/async/async.h"

#include <vector>

namespace pavilune::test {

/// One page on the paper of SettingsCurrent for each entry, with that many strokes. The folder must exist.
Task<NotePtr> MakeNoteAsync(StorageFolder folder, QString name, std::vector<int> strokesOfPages);

} // namespace pavilune::test
