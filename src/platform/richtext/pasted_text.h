// The words that the clipboard offers, read in one way for a page and for a text box.
#pragma once

#include <QString>

class QMimeData;

namespace pavilune::PastedText {

/// What the user is told when the clipboard offers nothing that can be pasted.
inline constexpr auto NothingToPaste = "Cannot paste from clipboard";

/// The plain text or, where a program offers only HTML, the text of that HTML. Empty when there is no text.
/// On the UI thread only, since reading HTML lays out a document.
QString PlainOf(const QMimeData& content);

} // namespace pavilune::PastedText
