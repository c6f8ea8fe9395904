// A picture in a document, with the size at which it is shown.
#pragma once

#include "halcyra/tokens/token.h"
#include "halcyra/tokens/unit_value.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace halcyra {

struct Picture {
    /// Reads a \pict group.
    explicit Picture(const Group& group);

    QString MimeType() const;

    TokenKind type = TokenKind::WBitmap;
    QByteArray bytes;
    UnitValue width; ///< Empty when the document gives none.
    UnitValue height;
    std::vector<Token> attributes; ///< What else the group holds.
};

} // namespace halcyra
