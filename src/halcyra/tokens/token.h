// One piece of a document: a control word, a run of text, a group, or a format made of several words.
// Tokens are immutable and cheap to copy; the larger values are shared.
#pragma once

#include "halcyra/tokens/color_value.h"
#include "halcyra/tokens/token_kind.h"
#include "halcyra/tokens/unit_value.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>
#include <type_traits>
#include <variant>

namespace halcyra {

struct BookmarkToken;
struct BorderToken;
struct CellToken;
struct ColumnBoundaries;
struct Font;
struct Group;
struct HyperlinkToken;

/// A control word that the converter does not know.
struct GenericWord {
    QString name;
    std::optional<int> number;

    bool operator==(const GenericWord&) const = default;
};

class Token {
public:
    Token(TokenKind kind) : _kind(kind) {}

    template <typename T>
    Token(TokenKind kind, T value) : _kind(kind)
    {
        if constexpr (std::is_enum_v<T>)
            _value = static_cast<int>(value);
        else if constexpr (IsShared<T>)
            _value = std::make_shared<const T>(std::move(value));
        else
            _value = std::move(value);
    }

    TokenKind Kind() const { return _kind; }
    TokenType Type() const { return TypeOf(_kind); }

    /// The value; token_kind.h tells each kind's `T`.
    template <typename T>
    decltype(auto) As() const
    {
        if constexpr (std::is_enum_v<T>)
            return static_cast<T>(std::get<int>(_value));
        else if constexpr (IsShared<T>)
            return *std::get<Shared<T>>(_value);
        else
            return std::get<T>(_value);
    }

    template <typename T>
    bool Holds() const
    {
        return std::holds_alternative<T>(_value);
    }

    bool Is(TokenKind kind) const { return _kind == kind; }
    bool Is(TokenType type) const { return Type() == type; }
    bool IsWord() const { return _kind > TokenKind::Binary; }
    bool IsFormat() const { return IsWord() && _kind <= TokenKind::HtmlTag; }
    bool IsUnderline() const { return _kind >= TokenKind::Underline && _kind <= TokenKind::UnderlineWave; }
    /// Whether this is a switch in its "off" form, like \b0.
    bool IsOff() const { return Holds<bool>() && !As<bool>(); }

    /// Fonts, borders and unknown words are equal by their content, other shared values only to themselves.
    bool operator==(const Token& other) const;

private:
    template <typename T>
    using Shared = std::shared_ptr<const T>;

    template <typename T, typename... Listed>
    static constexpr bool IsOneOf = (std::is_same_v<T, Listed> || ...);

    template <typename T>
    static constexpr bool IsShared =
        IsOneOf<T, BookmarkToken, BorderToken, CellToken, ColumnBoundaries, Font, GenericWord, Group, HyperlinkToken>;

    TokenKind _kind;
    std::variant<std::monostate, bool, int, UnitValue, ColorValue, QString, QByteArray, Shared<BookmarkToken>,
                 Shared<BorderToken>, Shared<CellToken>, Shared<ColumnBoundaries>, Shared<Font>, Shared<GenericWord>,
                 Shared<Group>, Shared<HyperlinkToken>>
        _value;
};

} // namespace halcyra
