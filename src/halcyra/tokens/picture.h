// A picture in a document, with the size at which it is shown.
#pragma once

#include "halcyra/tokens/token.h"
#include "halcyra/tokens/unit_value.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace halcyra {

struct Picture {
    /// Reads a \pict group.
    explicit Picture(const Group& group);

    QString MimeType() const;
    /// The words that give the picture's type, as the document has them, like "\\pngblip" or "\\wmetafile8".
    QString TypeWords() const;

    TokenKind type = TokenKind::WBitmap;
    /// Of a type that is a word with a number.
    std::optional<int> typeNumber;
    QByteArray bytes;
    UnitValue width; ///< Empty when the document gives none.
    UnitValue height;
    /// The picture's own size as the document states it, in its type's units. Empty when it gives none.
    UnitValue storedWidth;
    UnitValue storedHeight;
    std::vector<Token> attributes; ///< What else the group holds.
};

} // namespace halcyra
