// Every control word that the converter knows, but for \uc and \upr, which only steer the tokenizer.
#pragma once

#include "halcyra/tokens/token_kind.h"

#include <string_view>

namespace halcyra {

struct ControlWord {
    /// How the token's value comes from the word's number.
    // clang-format off
    enum class Value {
        None, Fixed, Switch, Off, OnAtOne, Number, Byte, TableDepth, Twips, HalfPoints, Pixels, Offset, Color,
        Highlight, Shading, CodePage, CharSet, Character, Unicode, ShortDate, LongDate, AbbreviatedDate, Time,
    };
    // clang-format on

    std::string_view name;
    TokenKind kind;
    Value value = Value::None;
    int constant = 0;

    /// Null for a word that is not known.
    static const ControlWord* Named(std::string_view name);
};

} // namespace halcyra
