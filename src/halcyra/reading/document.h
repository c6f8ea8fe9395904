// A parsed document: the tree of its groups, and the tables of its header.
#pragma once

#include "halcyra/tokens/color_value.h"
#include "halcyra/tokens/font.h"
#include "halcyra/tokens/group.h"

#include <QDateTime>
#include <QString>

#include <map>
#include <memory>
#include <variant>
#include <vector>

namespace halcyra {

struct ListStyle {
    int id = 0;
    int templateId = 0;
    std::vector<Group> levels;
};

struct Document : Group {
    /// What the \info group says, by the kind of each entry's word, or by its name where that is not known.
    using InformationKey = std::variant<TokenKind, QString>;
    using InformationValue = std::variant<QString, int, QDateTime>;

    std::vector<ColorValue> colorTable;
    std::map<int, Font> fontTable;
    int firstFont = 0;
    std::map<int, std::shared_ptr<const ListStyle>> listStyles; ///< By the number that \ls gives.
    std::map<InformationKey, InformationValue> information;
    bool hasHtml = false;
};

} // namespace halcyra
