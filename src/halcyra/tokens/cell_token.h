// The layout of a table. The formats of a row hold one CellToken for each of its cells, and the table's columns.
#pragma once

#include "halcyra/tokens/border_token.h"
#include "halcyra/tokens/color_value.h"
#include "halcyra/tokens/enumerations.h"
#include "halcyra/tokens/token.h"
#include "halcyra/tokens/unit_value.h"

#include <array>
#include <map>
#include <optional>
#include <span>

namespace halcyra {

struct ColumnBoundaries {
    /// Every right edge of a cell in the table, with the number (from 0) of the column that ends there.
    std::map<UnitValue, int> columns;
};

struct CellToken {
    int index = 0; ///< The position in the row.
    int colSpan = 1;
    UnitValue rightBoundary;
    UnitValue boundaryDiff; ///< The distance from the right edge of the cell before.
    int width = 0;
    CellWidthUnit widthUnit = CellWidthUnit::Null;
    VerticalAlignment verticalAlignment = VerticalAlignment::Top;
    std::optional<ColorValue> backgroundColor;
    std::array<std::optional<BorderToken>, 4> borders; ///< By BorderPosition.

    /// Takes one cell's definition from the front of `tokens`. Either pointer may be null.
    static CellToken Take(std::span<const Token>& tokens, const ColumnBoundaries* table, const CellToken* previous);
};

} // namespace halcyra
