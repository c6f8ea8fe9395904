/*
 * Averages, converts and adds lengths, keeping their unit where they share one and going through
 * pixels where they don't.
 */
#include "halcyra/tokens/unit_value.h"

#include <array>
#include <limits>

namespace halcyra {

UnitValue UnitValue::Average(std::span<const UnitValue> lengths)
{
    UnitValue sum;
    int count = 0;
    for (const UnitValue& length : lengths) {
        // The first length replaces the empty sum, because adding to it would turn the result into
        // pixels. So 10 and 20 points average to 15 points.
        if (length.HasValue())
            sum = count++ == 0 ? length : sum + length;
    }
    return count > 0 ? sum / count : UnitValue{std::numeric_limits<double>::quiet_NaN()};
}

double UnitValue::ToPx() const
{
    if (unit == UnitType::Empty)
        return 0;
    if (unit == UnitType::Pixel)
        return value;
    constexpr std::array perInch{2.54, 25.4, 1.0, 6.0, 72.0, 1440.0};
    // The table follows the order of UnitType from Centimeter on, so 1440 twips give 1440 * 96 /
    // 1440 = 96 pixels.
    return value * 96 / perInch.at(static_cast<size_t>(unit) - static_cast<size_t>(UnitType::Centimeter));
}

UnitValue UnitValue::operator+(UnitValue other) const
{
    return unit == other.unit ? UnitValue{value + other.value, unit} : Pixels(ToPx() + other.ToPx());
}

} // namespace halcyra
