// An entry of a document's font table.
#pragma once

#include "halcyra/tokens/enumerations.h"

#include <QString>

#include <optional>

namespace halcyra {

class Token;

struct Font {
    int id = 0;
    QString name;
    std::optional<int> codePage;
    FontFamilyCategory category = FontFamilyCategory::Nil;

    /// Takes what `token`, a part of the entry, says about the font.
    void Add(const Token& token);
};

} // namespace halcyra
