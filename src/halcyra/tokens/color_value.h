// An opaque colour.
#pragma once

#include <QString>

namespace halcyra {

struct ColorValue {
    quint8 red = 0;
    quint8 green = 0;
    quint8 blue = 0;

    static constexpr ColorValue Black() { return {0, 0, 0}; }
    static constexpr ColorValue White() { return {255, 255, 255}; }

    /// Six hexadecimal digits, as in "FF8000".
    QString ToString() const { return QString::asprintf("%02X%02X%02X", red, green, blue); }

    bool operator==(const ColorValue&) const = default;
};

} // namespace halcyra
