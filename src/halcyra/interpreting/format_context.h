// The formats in force at one point of a document, in the order they were stated. Add applies RTF's rules of
// what replaces and what clears what, so a switch such as bold is on exactly when its token is present.
#pragma once

#include "halcyra/tokens/enumerations.h"
#include "halcyra/tokens/token.h"
#include "halcyra/tokens/unit_value.h"

#include <algorithm>
#include <optional>
#include <span>
#include <vector>

namespace halcyra {

struct ParagraphTab {
    UnitValue position;
    TextAlignment alignment = TextAlignment::Left;
};

class FormatContext {
public:
    /// The distance between tab stops in a document that states none.
    static constexpr UnitValue StandardTabWidth = UnitValue::Twips(720);

    void Add(const Token& token);
    void AddRange(std::span<const Token> tokens);
    /// Puts `replacement` where the first token of `kind` stands; formats stated after it still win.
    void ReplaceToken(TokenKind kind, std::span<const Token> replacement);
    void Remove(TokenKind kind);

    /// The first token of `kind`, or null.
    const Token* Find(TokenKind kind) const;
    bool Has(TokenKind kind) const { return Find(kind) != nullptr; }
    bool Contains(const Token& token) const { return std::ranges::find(_formats, token) != _formats.end(); }

    /// The value of the first token of `kind`; token_kind.h tells each kind's `T`.
    template <typename T>
    std::optional<T> TryGetValue(TokenKind kind) const
    {
        const Token* token = Find(kind);
        return token ? std::optional<T>(token->As<T>()) : std::nullopt;
    }

    /// Whichever of the underline styles is on, or null.
    const Token* Underline() const;

    /// An item's list is its ListStyleId, its depth its ListLevelNumber, and the first number NumberingStart.
    bool IsListItem() const;
    NumberingType ListNumbering() const;

    /// How many tables enclose the paragraph.
    int TableDepth() const;

    /// The stop that the `index`th tab (from 1) after `position` reaches.
    ParagraphTab GetTab(int index, UnitValue defaultTabWidth, UnitValue position = {}) const;

    auto begin() const { return _formats.begin(); }
    auto end() const { return _formats.end(); }

    bool inTable = false;

private:
    bool Clear(const Token& token);
    void Accumulate(const Token& token);

    std::vector<Token> _formats;
};

} // namespace halcyra
