/*
 * Fills a font table entry token by token, with the name coming from text and the code page and
 * family from words.
 */
#include "halcyra/tokens/font.h"

#include "halcyra/tokens/token.h"

namespace halcyra {

void Font::Add(const Token& token)
{
    if (token.Is(TokenKind::Text)) {
        QStringView text = token.As<QString>();
        // The semicolon ends the entry and is no part of the name; a lone one keeps the earlier
        // name.
        while (text.endsWith(u';') || text.endsWith(u' '))
            text.chop(1);
        if (!text.isEmpty())
            name = text.trimmed().toString();
    } else if (token.Is(TokenKind::FontCharSet)) {
        codePage = token.As<int>();
    } else if (token.Is(TokenKind::FontCategory)) {
        category = token.As<FontFamilyCategory>();
    }
}

} // namespace halcyra
