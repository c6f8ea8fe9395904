// Copies a selection, and pastes onto a page what was copied here or in another program. Ink travels through the
// desktop's clipboard; shapes, pictures and text boxes never leave the program.
#pragma once

#include "platform/async/async.h"

#include <QPointer>
#include <QString>

namespace pavilune {

class Sheet;

namespace Clipboard {

/// The selection of every page that shows as one with that of `sheet`, in the points of `sheet`.
void Copy(const Sheet& sheet);
/// What is pasted arrives selected, on screen, and as one undo step. The user is told when there is nothing to paste.
/// The page must not be cached.
Task<> PasteAsync(QPointer<Sheet> sheet);
/// The same for what Copy took, whatever other programs offer. False when there is nothing.
bool PasteCopied(Sheet& sheet);

/// The user is told of a failure.
void CopyToExternalClipboard(const QString& text);

} // namespace Clipboard
} // namespace pavilune
