// One side's border of a paragraph, a row or a cell.
#pragma once

#include "halcyra/tokens/color_value.h"
#include "halcyra/tokens/enumerations.h"
#include "halcyra/tokens/token.h"
#include "halcyra/tokens/unit_value.h"

#include <optional>
#include <span>

namespace halcyra {

struct BorderToken {
    BorderPosition side = BorderPosition::Top;
    BorderStyle style = BorderStyle::None;
    UnitValue width;
    UnitValue padding;
    std::optional<ColorValue> color;
    bool shadow = false;

    /// Takes the side word at the front of `tokens`, and the words after it that describe the border.
    static BorderToken Take(std::span<const Token>& tokens);

    /// False for a token that says nothing about a border.
    bool Add(const Token& token);
    bool SameBorderStyle(const BorderToken& other) const;

    bool operator==(const BorderToken&) const = default;
};

} // namespace halcyra
