/*
 * Keeps the long-to-short ratio of each standard in one table, indexed by the enum's value. Sizes
 * come from the ratio and the shared short side, and GetStandard goes the other way by looking for
 * the nearest ratio.
 */
#include "base/paper_sizes.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace pavilune::PaperSizes {
namespace {

struct Row {
    const char* name;
    double ratio;
};

// The rows must follow the order of the enum, which the array's size does not check.
constexpr std::array<Row, StandardCount> Standards{{
    {"Letter", 22.0 / 17},
    {"Legal", 28.0 / 17},
    {"Tabloid", 17.0 / 11},
    {"A0", 1189.0 / 841},
    {"A1", 841.0 / 594},
    {"A2", 594.0 / 420},
    {"A3", 420.0 / 297},
    {"A4", 297.0 / 210},
    {"A5", 210.0 / 148},
    {"A6", 148.0 / 105},
    {"A7", 105.0 / 74},
    {"A8", 74.0 / 52},
}};

const Row& RowOf(Standard standard)
{
    const auto index = static_cast<size_t>(standard);
    // A value outside the enum falls back to Letter; a negative one becomes a huge index and does
    // the same.
    return Standards[index < Standards.size() ? index : 0];
}

} // namespace

QString NameOf(Standard standard)
{
    return RowOf(standard).name;
}

std::optional<Standard> ParseStandard(const QString& name)
{
    const auto found = std::ranges::find_if(Standards, [&](const Row& row) { return name == row.name; });
    if (found == Standards.end())
        return std::nullopt;
    return static_cast<Standard>(found - Standards.begin());
}

QSizeF GetSize(Standard standard, bool landscape)
{
    const QSizeF portrait(ShortSide, ShortSide * RowOf(standard).ratio);
    return landscape ? portrait.transposed() : portrait;
}

bool GetLandscape(QSizeF size)
{
    return size.width() > size.height();
}

Standard GetStandard(QSizeF size)
{
    // A sliver says nothing about the paper that it was meant for.
    constexpr double LargestRatio = 10000;
    const double shortSide = std::min(size.width(), size.height());
    const double longSide = std::max(size.width(), size.height());
    if (shortSide <= 0 || longSide > shortSide * LargestRatio)
        return Standard::Letter;

    // A4 and A2 have the same ratio, 297 / 210 = 594 / 420, so an A4 page is found as A2. Where
    // the exact standard matters, its name has to be kept.
    const auto distance = [ratio = longSide / shortSide](const Row& row) { return std::abs(ratio - row.ratio); };
    return static_cast<Standard>(std::ranges::min_element(Standards, {}, distance) - Standards.begin());
}

} // namespace pavilune::PaperSizes
