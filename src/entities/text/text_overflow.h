// The line that a text box cut off at the bottom of its page, on its way to the next page.
#pragma once

#include <QString>

namespace pavilune {

struct TextOverflow {
    QString richText;
    /// A line feed ends each line, also the last.
    QString plainText;

    bool IsNewLine() const { return plainText == "\n\n" || plainText == "\n"; }
};

} // namespace pavilune
