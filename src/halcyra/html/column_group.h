// The widths of a table's columns.
#pragma once

namespace halcyra {

class FormatContext;
class HtmlTextWriter;

/// Writes a colgroup element, if `row` knows its table's columns.
void WriteColumnGroup(const FormatContext& row, HtmlTextWriter& writer);

} // namespace halcyra
