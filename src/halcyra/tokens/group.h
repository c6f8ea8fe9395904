// What stands between a pair of braces, or a table or a row gathered from a run of tokens.
#pragma once

#include "halcyra/tokens/token.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

namespace halcyra {

struct Group {
    enum class Role { Braces, Table, Row };

    std::vector<Token> contents;
    Role role = Role::Braces;

    /// The group that `token` is, or null.
    static const Group* Of(const Token& token) { return token.Is(TokenKind::Group) ? &token.As<Group>() : nullptr; }

    /// The word that says what the group is for: the first token, or the one after \*. Null when that is no word.
    const Token* Destination() const;
    bool HasDestination(TokenKind kind) const;

    /// The first token of a kind or a type among the group's own, or null.
    const Token* Find(auto kindOrType) const
    {
        const auto found = std::ranges::find_if(contents, [&](const Token& token) { return token.Is(kindOrType); });
        return found == contents.end() ? nullptr : &*found;
    }

    /// Visits the tokens in order, and those of the nested groups that `enter` accepts.
    void Flatten(const std::function<bool(const Group&)>& enter, const std::function<void(const Token&)>& visit) const;
};

} // namespace halcyra
