/*
 * Builds a table group from a flat run of tokens, and moves the caller's span past what it took.
 * Create takes rows for as long as IsTableRow sees another. For each one, TakeRow cuts out the
 * tokens, WithNestedTables folds deeper rows into groups, and MakeRow puts the layout before the
 * content. Assemble then puts the same column boundaries in front of each row, where the
 * interpreter reads them.
 */
#include "halcyra/interpreting/table.h"

#include "halcyra/rtf_error.h"
#include "halcyra/rtf_limits.h"
#include "halcyra/tokens/cell_token.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace halcyra::Table {
namespace {

using Kind = TokenKind;
using Tokens = std::vector<Token>;

/// How many tokens may stand between a row and the word that says that another follows.
constexpr size_t RowLookAhead = 10;
/// Cell edges at most this many pixels apart end the same column.
constexpr double ColumnTolerance = 0.25;

bool IsGroupWith(const Token& token, auto kindOrType)
{
    const Group* group = Group::Of(token);
    return group && group->Find(kindOrType);
}

bool IsGroupFor(const Token& token, Kind destination)
{
    const Group* group = Group::Of(token);
    return group && group->HasDestination(destination);
}

bool IsContent(const Token& token)
{
    if (const Group* group = Group::Of(token))
        return group->role == Group::Role::Table || group->Find(TokenType::BreakTag) || group->Find(Kind::Text);
    return token.Is(TokenType::BreakTag) || token.Is(Kind::Text);
}

bool IsTableRow(std::span<const Token> tokens)
{
    // The first telling token decides, and others, groups included, are passed over. Where none of
    // the first ten tells, or no tokens are left, the answer is no and the table ends.
    for (const Token& token : tokens.first(std::min(tokens.size(), RowLookAhead))) {
        switch (token.Kind()) {
        case Kind::RowDefaults:
        case Kind::InTable:
            return true;
        case Kind::Text:
        case Kind::SectionBreak:
        case Kind::PageBreak:
        case Kind::ParagraphBreak:
            return false;
        case Kind::NestingLevel:
            // A level above 0 puts the paragraph in a table even before InTable is seen; level 0
            // is plain body text.
            return token.As<int>() > 0;
        default:
            break;
        }
    }
    return false;
}

/// Moves a layout that stands in a group of its own, after the row's content, in front of that content.
void HoistLayoutGroup(Tokens& row)
{
    const auto content = std::ranges::find_if(row, IsContent);
    if (content == row.end())
        return;
    const auto holder =
        std::find_if(content + 1, row.end(), [](const Token& token) { return IsGroupWith(token, Kind::RowDefaults); });
    if (holder == row.end())
        return;

    const Group& layout = holder->As<Group>();
    // The new order is built aside, since `content` and `holder` point into `row`. Text, CellBreak
    // and a group of RowDefaults and RowBreak become RowDefaults, text, CellBreak, RowBreak.
    Tokens ordered(row.begin(), content);
    std::ranges::copy_if(layout.contents, std::back_inserter(ordered), [](const Token& token) {
        return !token.Is(Kind::RowBreak) && !token.Is(Kind::NestRow) && !token.Is(Kind::IgnoreUnrecognized) &&
               !token.Is(Kind::NestTableProperties);
    });
    std::move(content, holder, std::back_inserter(ordered));
    // The ending was held back from the copied layout, and goes behind the content, or the row
    // would end before its cells.
    if (layout.Find(Kind::RowBreak))
        ordered.emplace_back(Kind::RowBreak);
    else if (layout.Find(Kind::NestRow))
        ordered.emplace_back(Kind::NestRow);
    std::move(holder + 1, row.end(), std::back_inserter(ordered));
    std::erase_if(ordered, [](const Token& token) { return IsGroupFor(token, Kind::NoNestedTables); });
    row = std::move(ordered);
}

Tokens WithLayoutFirst(Tokens row)
{
    HoistLayoutGroup(row);
    const auto layout = std::ranges::find(row, Kind::RowDefaults, &Token::Kind);
    // Only a layout that comes after a cell's end is moved; where one already stands before the
    // cells, the order is kept.
    if (layout != row.end() && std::ranges::find(row.begin(), layout, Kind::CellBreak, &Token::Kind) != layout) {
        const auto end = std::ranges::find(layout, row.end(), Kind::RowBreak, &Token::Kind);
        // Text, CellBreak, RowDefaults, RowBreak turns into RowDefaults, text, CellBreak, and the
        // ending is then added anew. If the row had no RowBreak, `end` is the row's end and the
        // row gains one.
        std::rotate(row.begin(), layout, end);
        row.erase(end, row.end());
        row.emplace_back(Kind::RowBreak);
    }
    return row;
}

ColumnBoundaries ColumnsOf(const std::vector<Group>& rows)
{
    ColumnBoundaries table;
    for (const Group& row : rows) {
        // A nested table has columns of its own, so its edges are kept out of this count.
        row.Flatten([](const Group& nested) { return nested.role != Group::Role::Table; },
                    [&](const Token& token) {
                        if (token.Is(Kind::RightCellBoundary))
                            table.columns[token.As<UnitValue>()];
                    });
    }
    if (table.columns.size() > Limits::Columns)
        throw RtfError("A table of the document has too many columns.");

    int column = 0;
    const UnitValue* previous = nullptr;
    for (auto& [boundary, number] : table.columns) {
        // Each edge is compared with the one just before it, not with the first of its column.
        // Edges at 100, 100.2 and 200 pixels get the columns 0, 0 and 1.
        if (previous && (boundary - *previous).ToPx() > ColumnTolerance)
            ++column;
        number = column;
        previous = &boundary;
    }
    return table;
}

Group Assemble(std::vector<Group> rows)
{
    // Must be worked out before the loop, which moves the rows away.
    const Token columns(Kind::ColumnBoundaries, ColumnsOf(rows));
    Group table{.role = Group::Role::Table};
    for (Group& row : rows) {
        row.contents.insert(row.contents.begin(), columns);
        table.contents.emplace_back(Kind::Group, std::move(row));
    }
    return table;
}

Group MakeRow(Tokens tokens)
{
    return {WithLayoutFirst(std::move(tokens)), Group::Role::Row};
}

/// A stretch of a row at one depth: either plain tokens, or the rows of a nested table.
struct Segment {
    int level = 1;
    Tokens tokens;
    std::vector<Group> rows;
};

/// Removes the segments from `first` on, and gives their tokens.
Tokens Join(std::vector<Segment>& segments, std::vector<Segment>::iterator first)
{
    Tokens joined;
    for (Segment& segment : std::span(first, segments.end())) {
        // Finished rows become one table group that stands in the enclosing cell, among its other
        // tokens.
        if (segment.rows.empty())
            std::ranges::move(segment.tokens, std::back_inserter(joined));
        else
            joined.emplace_back(Kind::Group, Assemble(std::move(segment.rows)));
    }
    segments.erase(first, segments.end());
    return joined;
}

/// Makes a row of the segments since the last row at this depth, or since the enclosing cell's own content.
void EndNestedRow(std::vector<Segment>& segments, int level)
{
    // The segment found here is kept, as base() points behind it. With segments at levels 1, 2, 2
    // and a row ending at level 2, the last two become the row, held by a new segment of level 2.
    // The next row at that level stops at this segment and is added to it. Deeper tables in
    // between are folded into the row.
    const auto stop = std::find_if(segments.rbegin(), segments.rend(), [level](const Segment& segment) {
        return segment.level < level || (segment.level == level && !segment.rows.empty());
    });
    Group row = MakeRow(Join(segments, stop.base()));
    if (segments.empty() || segments.back().level != level)
        segments.push_back({.level = level});
    segments.back().rows.push_back(std::move(row));
}

bool IsNonNestedCellBreak(const Token& token)
{
    // A NestCell does not end a segment, so the cells of a nested row can stay together until the
    // row ends; nor does a line break.
    return token.Is(Kind::RightCellBoundary) ||
           (token.Is(TokenType::BreakTag) && !token.Is(Kind::NestCell) && !token.Is(Kind::LineBreak));
}

/// The break with which `token` ends a segment, or null.
const Token* BreakOf(const Token& token)
{
    const Group* group = Group::Of(token);
    if (!group)
        return IsNonNestedCellBreak(token) ? &token : nullptr;
    // This group only repeats content for simpler readers, so a break in it must not split the
    // row.
    if (group->HasDestination(Kind::NoNestedTables))
        return nullptr;
    // The last break decides: a layout group that states cell boundaries and then NestRow ends a
    // nested row.
    const auto last = std::find_if(group->contents.rbegin(), group->contents.rend(), IsNonNestedCellBreak);
    return last == group->contents.rend() ? nullptr : &*last;
}

Tokens WithNestedTables(std::span<const Token> row)
{
    const auto isNested = [](const Token& token) {
        return token.Is(Kind::NestCell) || IsGroupFor(token, Kind::NestTableProperties);
    };
    if (std::ranges::none_of(row, isNested))
        return {row.begin(), row.end()};

    std::vector<Segment> segments;
    Segment open;
    for (const Token& token : row) {
        open.tokens.push_back(token);
        if (token.Is(Kind::NestingLevel)) {
            // A level counts for the whole open segment, also for the tokens before it, and
            // carries over to the next ones until another is stated.
            open.level = token.As<int>();
        } else if (const Token* ending = BreakOf(token)) {
            segments.push_back(std::exchange(open, {.level = open.level}));
            if (ending->Is(Kind::NestRow))
                EndNestedRow(segments, open.level);
        }
    }
    // Tokens behind the last break belong to the row too, even though nothing ended them.
    segments.push_back(std::move(open));
    return Join(segments, segments.begin());
}

Group TakeRow(std::span<const Token>& tokens)
{
    const auto last = std::ranges::find_if(
        tokens, [](const Token& token) { return token.Is(Kind::RowBreak) || IsGroupWith(token, Kind::RowBreak); });
    // The row includes its ending, or runs to the end of the tokens if there is none. As
    // IsTableRow found a token before this call, at least one is taken and the loop in Create
    // moves on.
    const std::span<const Token> row(tokens.begin(), last == tokens.end() ? last : last + 1);
    tokens = tokens.subspan(row.size());
    // Nested tables are folded first, so that MakeRow does not take the layout of a nested row for
    // that of the outer one.
    return MakeRow(WithNestedTables(row));
}

} // namespace

Group Create(std::span<const Token>& tokens)
{
    std::vector<Group> rows;
    while (IsTableRow(tokens))
        rows.push_back(TakeRow(tokens));
    return Assemble(std::move(rows));
}

} // namespace halcyra::Table
