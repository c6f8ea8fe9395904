// A length with its unit. Pixels are 96 to the inch.
#pragma once

#include <compare>
#include <span>

namespace halcyra {

enum class UnitType { Empty, Pixel, Centimeter, Millimeter, Inch, Pica, Point, Twip };

struct UnitValue {
    double value = 0;
    UnitType unit = UnitType::Empty;

    static constexpr UnitValue Twips(double count) { return {count, UnitType::Twip}; }
    static constexpr UnitValue Pixels(double count) { return {count, UnitType::Pixel}; }
    static constexpr UnitValue FromHalfPoint(double count) { return Twips(10 * count); }

    /// The mean of the lengths that have a unit; empty, and not a number, when none has.
    static UnitValue Average(std::span<const UnitValue> lengths);

    bool HasValue() const { return unit != UnitType::Empty; }
    double ToPx() const;
    double ToPt() const { return ToPx() * 72 / 96; }

    /// Sums and differences of unlike units are in pixels.
    UnitValue operator+(UnitValue other) const;
    UnitValue operator-(UnitValue other) const { return *this + other * -1; }
    UnitValue operator*(double factor) const { return {value * factor, unit}; }
    UnitValue operator/(double divisor) const { return {value / divisor, unit}; }

    /// Equal lengths have the same unit, while the order goes by size alone.
    bool operator==(const UnitValue&) const = default;
    std::partial_ordering operator<=>(const UnitValue& other) const { return ToPx() <=> other.ToPx(); }
};

} // namespace halcyra
