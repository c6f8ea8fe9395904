// RTF has no table element, only a run of paragraphs with marks between them. This gathers such a run into a
// group of rows, each with its layout first, its nested tables as groups, and the columns of the whole table.
#pragma once

#include "halcyra/tokens/group.h"

#include <span>

namespace halcyra::Table {

/// Takes a table from the front of `tokens`.
Group Create(std::span<const Token>& tokens);

} // namespace halcyra::Table
