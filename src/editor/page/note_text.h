// The handwriting of the open note as text. Pages that are not in memory are read for it.
#pragma once

#include "platform/async/async.h"

#include <QString>

namespace pavilune::editor {

class SheetList;

namespace NoteText {

/// What is written in the title band of the first page.
Task<QString> RecognizeTitleAsync(const SheetList* list);
/// Of all pages, in order.
Task<QString> RecognizeTextAsync(const SheetList* list);

} // namespace NoteText
} // namespace pavilune::editor
