/*
 * Keeps the formats in force as one list in the order stated, and changes it token by token. Add
 * first lets Clear deal with a token that only ends others, then Accumulate with kinds that stand
 * side by side; otherwise the new token ousts its rivals and goes to the end. The lookups give the
 * first match in that list, so they rely on Add having removed the rivals. The inTable flag is
 * kept beside the list and decides how much a paragraph reset removes.
 */
#include "halcyra/interpreting/format_context.h"

#include "halcyra/rtf_limits.h"
#include "halcyra/tokens/border_token.h"
#include "halcyra/tokens/links.h"

#include <utility>

namespace halcyra {
namespace {

using Kind = TokenKind;

/// Whether tokens of this kind stand side by side, where others replace each other.
bool Accumulates(Kind kind)
{
    return kind == Kind::TabPosition || kind == Kind::TabAlignment || kind == Kind::RightCellBoundary ||
           kind == Kind::Cell || kind == Kind::Hyperlink || kind == Kind::Bookmark;
}

bool IsSuperOrSub(const Token& token)
{
    return token.Is(Kind::SuperStart) || token.Is(Kind::SubStart);
}

// Underline styles, and super- and subscript, replace each other across different kinds, so both
// must be settled before the kinds are compared.
bool Replaces(const Token& added, const Token& present)
{
    if (added.IsUnderline())
        return present.IsUnderline();
    if (IsSuperOrSub(added))
        return IsSuperOrSub(present);
    if (added.Kind() != present.Kind() || Accumulates(added.Kind()))
        return false;
    // Borders share one kind but stay side by side unless they are for the same side. Both tokens
    // are known to be borders by the time their values are read.
    return !added.Is(Kind::Border) || added.As<BorderToken>().side == present.As<BorderToken>().side;
}

/// In a table, \pard leaves the paragraph formats that belong to the row.
bool IsResetInTable(const Token& token)
{
    switch (token.Kind()) {
    case Kind::ParagraphNumbering:
    case Kind::NumberLevelBullet:
    case Kind::NumberingStart:
    case Kind::ListLevelType:
    case Kind::ListLevelNumber:
    case Kind::ListStyleId:
    case Kind::OutlineLevel:
    case Kind::TextAlign:
    case Kind::LeftIndent:
    case Kind::FirstLineIndent:
        return true;
    default:
        return false;
    }
}

} // namespace

void FormatContext::Add(const Token& token)
{
    if (Clear(token))
        return;
    if (Accumulates(token.Kind())) {
        Accumulate(token);
        return;
    }
    // Rivals go before the test for off, so a switch that is turned off removes its token and
    // leaves nothing in its place.
    std::erase_if(_formats, [&](const Token& present) { return Replaces(token, present); });
    if (!token.IsOff())
        _formats.push_back(token);
}

/// Applies a token that only ends other formats; false for any other.
bool FormatContext::Clear(const Token& token)
{
    const auto removeAll = [this](TokenType type) {
        std::erase_if(_formats, [type](const Token& present) { return present.Is(type); });
    };
    switch (token.Kind()) {
    case Kind::SectionDefault:
        removeAll(TokenType::SectionFormat);
        return true;
    case Kind::ParagraphDefault:
        // The exchange also ends the table state, so a second ParagraphDefault removes all
        // paragraph formats unless InTable or RowDefaults came in between.
        if (std::exchange(inTable, false))
            std::erase_if(_formats, IsResetInTable);
        else
            removeAll(TokenType::ParagraphFormat);
        return true;
    case Kind::RowDefaults:
        removeAll(TokenType::RowFormat);
        [[fallthrough]];
    case Kind::InTable:
        inTable = true;
        return true;
    case Kind::CellDefaults:
        removeAll(TokenType::CellFormat);
        return true;
    case Kind::Plain:
        removeAll(TokenType::CharacterFormat);
        return true;
    case Kind::NoSuperSub:
        std::erase_if(_formats, IsSuperOrSub);
        return true;
    case Kind::Bookmark:
        // A start goes back to Add to be accumulated. An end removes the open bookmarks with its
        // id and is itself not stored.
        if (token.As<BookmarkToken>().start)
            return false;
        std::erase_if(_formats, [&](const Token& present) {
            return present.Is(Kind::Bookmark) && present.As<BookmarkToken>().id == token.As<BookmarkToken>().id;
        });
        return true;
    default:
        return false;
    }
}

void FormatContext::Accumulate(const Token& token)
{
    // The alignment stated before a repeated stop is already in the list. It must go too, or
    // GetTab would give it to the next stop.
    if (token.Is(Kind::TabPosition) && Contains(token)) {
        // A stop that is stated again is still one stop.
        if (_formats.back().Is(Kind::TabAlignment))
            _formats.pop_back();
        return;
    }
    if (!token.Is(TokenType::CellFormat)) {
        const int limit = token.Is(TokenType::CharacterFormat) ? Limits::OpenLinks : Limits::TabStops;
        // At the limit the oldest token of the kind gives way: were the limit 3, adding D to A, B,
        // C would leave B, C, D. Cell formats are not capped here.
        if (std::ranges::count(_formats, token.Kind(), &Token::Kind) >= limit)
            _formats.erase(std::ranges::find(_formats, token.Kind(), &Token::Kind));
    }
    _formats.push_back(token);
}

void FormatContext::AddRange(std::span<const Token> tokens)
{
    for (const Token& token : tokens)
        Add(token);
}

void FormatContext::ReplaceToken(TokenKind kind, std::span<const Token> replacement)
{
    const auto replaced = std::ranges::find(_formats, kind, &Token::Kind);
    if (replaced == _formats.end())
        return;
    // The later formats are copied first because the erase destroys them. For the same reason
    // `replacement` must not point into this context.
    const std::vector<Token> later(replaced + 1, _formats.end());
    _formats.erase(replaced, _formats.end());
    AddRange(replacement);
    AddRange(later);
}

void FormatContext::Remove(TokenKind kind)
{
    std::erase_if(_formats, [kind](const Token& token) { return token.Is(kind); });
}

const Token* FormatContext::Find(TokenKind kind) const
{
    const auto found = std::ranges::find(_formats, kind, &Token::Kind);
    return found == _formats.end() ? nullptr : &*found;
}

const Token* FormatContext::Underline() const
{
    const auto found = std::ranges::find_if(_formats, &Token::IsUnderline);
    return found == _formats.end() ? nullptr : &*found;
}

bool FormatContext::IsListItem() const
{
    // Word processors put plain headings into a list whose levels show no number.
    return (Has(Kind::ParagraphNumbering) || Has(Kind::ListLevelType)) && ListNumbering() != NumberingType::NoNumber;
}

// The level's own type counts first, then the bullet word, then NumberingType. A list that states
// none of them is taken as bulleted.
NumberingType FormatContext::ListNumbering() const
{
    if (const auto type = TryGetValue<NumberingType>(Kind::ListLevelType))
        return *type;
    if (Has(Kind::NumberLevelBullet))
        return NumberingType::Bullet;
    return TryGetValue<NumberingType>(Kind::NumberingType).value_or(NumberingType::Bullet);
}

int FormatContext::TableDepth() const
{
    return inTable ? TryGetValue<int>(Kind::NestingLevel).value_or(1) : 0;
}

ParagraphTab FormatContext::GetTab(int index, UnitValue defaultTabWidth, UnitValue position) const
{
    ParagraphTab stop;
    auto alignment = TextAlignment::Left;
    int passed = 0;
    // An alignment holds for the next stop only, and then falls back to left. Stops are taken in
    // the order stated, without sorting.
    for (const Token& token : _formats) {
        if (token.Is(Kind::TabAlignment)) {
            alignment = token.As<TextAlignment>();
        } else if (token.Is(Kind::TabPosition)) {
            stop = {token.As<UnitValue>(), std::exchange(alignment, TextAlignment::Left)};
            if (stop.position > position && ++passed == index)
                return stop;
        }
    }
    // A width of zero counts as none, or all further tabs would fall on one spot. With stops at
    // 1000 and 2000 twips, a position of 0 and a default of 720, the fourth tab is two steps past
    // the last stop, at 3440.
    const UnitValue step = defaultTabWidth.ToPx() == 0 ? StandardTabWidth : defaultTabWidth;
    return {stop.position + step * (index - passed)};
}

} // namespace halcyra
