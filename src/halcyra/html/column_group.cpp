/*
 * Turns the column boundaries known to a row into a colgroup with one col for each column.
 * WidthsOf derives widths from the boundaries, but a width that the row's own cell states in twips
 * wins, provided that cells and columns match in number.
 */
#include "halcyra/html/column_group.h"

#include "halcyra/html/css.h"
#include "halcyra/html/html_text_writer.h"
#include "halcyra/interpreting/format_context.h"
#include "halcyra/tokens/cell_token.h"

#include <utility>
#include <vector>

namespace halcyra {
namespace {

std::vector<UnitValue> WidthsOf(const ColumnBoundaries& table)
{
    // Several boundaries may belong to one column, so they are collected here and averaged below.
    // The map sorts by column, which the running left edge needs.
    std::map<int, std::vector<UnitValue>> edges;
    for (const auto& [boundary, column] : table.columns)
        edges[column].push_back(boundary);

    std::vector<UnitValue> widths;
    UnitValue left = UnitValue::Twips(0);
    for (const auto& [column, boundaries] : edges) {
        const UnitValue right = UnitValue::Average(boundaries);
        // exchange returns the old left edge while it stores the new one: edges at 1440 and 4320
        // twips give widths of 1440 and 2880.
        widths.push_back(right - std::exchange(left, right));
    }
    return widths;
}

} // namespace

void WriteColumnGroup(const FormatContext& row, HtmlTextWriter& writer)
{
    const Token* table = row.Find(TokenKind::ColumnBoundaries);
    if (!table)
        return;
    const std::vector<UnitValue> widths = WidthsOf(table->As<ColumnBoundaries>());

    std::vector<const CellToken*> cells;
    for (const Token& token : row) {
        if (token.Is(TokenKind::Cell))
            cells.push_back(&token.As<CellToken>());
    }
    // Some writers state a row's layout twice, before and after its cells.
    const bool cellsAreColumns = cells.size() == widths.size() || cells.size() == 2 * widths.size();

    writer.WriteStartElement("colgroup");
    for (size_t i = 0; i < widths.size(); ++i) {
        // Where the layout is stated twice, only the first half of the cells is read. Testing
        // cellsAreColumns first also keeps `i` within `cells`.
        const bool isStated = cellsAreColumns && cells[i]->widthUnit == CellWidthUnit::Twip;
        const QString style = "width:" + Css::PxString(isStated ? UnitValue::Twips(cells[i]->width) : widths[i]);
        writer.WriteStartElement("col").Attr("style", style).WriteEndElement();
    }
    writer.WriteEndElement();
}

} // namespace halcyra
