// Lists of numbers as the settings keep palettes and pens: decimal, with commas between.
#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace pavilune::NumberList {

/// Accepts a comma at the end. Nothing when any entry is not a number.
std::optional<std::vector<int>> Parse(const QString& text);
QString Format(const std::vector<int>& numbers);

} // namespace pavilune::NumberList
