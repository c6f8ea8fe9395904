// The forms in which values stand in a style. Numbers have a decimal point in every language, as CSS demands.
#pragma once

#include "halcyra/tokens/color_value.h"
#include "halcyra/tokens/unit_value.h"

#include <QString>

#include <array>

namespace halcyra {

struct BorderToken;
struct Font;

namespace Css {

/// Top, right, bottom and left.
using Box = std::array<UnitValue, 4>;

/// With at most one decimal.
QString Number(double value);
QString WholeNumber(double value);
QString PxString(UnitValue length);
QString BoxString(const Box& box);
QString ColorString(ColorValue color);
QString BorderString(const BorderToken& border);
QString FontFamily(const Font& font);

} // namespace Css
} // namespace halcyra
