/*
 * Builds a CellToken from the front of a row's tokens and moves the caller's span past them. The
 * index, distance and column span are derived from the previous cell, so a row has to be read from
 * left to right.
 */
#include "halcyra/tokens/cell_token.h"

namespace halcyra {
namespace {

void ReadDefinition(CellToken& cell, std::span<const Token>& tokens)
{
    // A definition that lacks its \cellx ends where content begins, so that it swallows no text.
    while (!tokens.empty() && !cell.rightBoundary.HasValue()) {
        const Token& token = tokens.front();
        if (!token.IsWord() || token.Is(TokenType::BreakTag))
            return;
        if (token.Is(TokenKind::CellBorderSide) || token.Is(TokenKind::TableBorderSide)) {
            const BorderToken border = BorderToken::Take(tokens);
            cell.borders.at(static_cast<size_t>(border.side)) = border;
            // BorderToken::Take has already moved the span, so the step at the end of the loop
            // would lose a token.
            continue;
        }
        if (token.Is(TokenKind::CellVerticalAlign))
            cell.verticalAlignment = token.As<VerticalAlignment>();
        else if (token.Is(TokenKind::CellWidth))
            cell.width = token.As<int>();
        else if (token.Is(TokenKind::CellWidthType))
            cell.widthUnit = token.As<CellWidthUnit>();
        else if (token.Is(TokenKind::RightCellBoundary))
            cell.rightBoundary = token.As<UnitValue>();
        else if (token.Is(TokenKind::CellBackgroundColor))
            cell.backgroundColor = token.As<ColorValue>();
        tokens = tokens.subspan(1);
    }
}

int ColumnOf(const CellToken* cell, const ColumnBoundaries& table)
{
    // No cell, or an unknown edge, gives -1, the place before column 0. A first cell that ends in
    // column 1 thus spans 1 - (-1) = 2 columns.
    const auto found = cell ? table.columns.find(cell->rightBoundary) : table.columns.end();
    return found == table.columns.end() ? -1 : found->second;
}

} // namespace

CellToken CellToken::Take(std::span<const Token>& tokens, const ColumnBoundaries* table, const CellToken* previous)
{
    CellToken cell{.index = previous ? previous->index + 1 : 0};
    ReadDefinition(cell, tokens);
    // With edges at 1000 and 2500 twips, the second cell gets 1500; the first is measured from 0.
    cell.boundaryDiff = cell.rightBoundary - (previous ? previous->rightBoundary : UnitValue::Twips(0));
    if (table && cell.rightBoundary.value > 0)
        cell.colSpan = ColumnOf(&cell, *table) - ColumnOf(previous, *table);
    return cell;
}

} // namespace halcyra
