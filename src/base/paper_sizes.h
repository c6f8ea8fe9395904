// The paper standards and the size of their pages. Every page has the same short side; only the ratio differs.
#pragma once

#include <QSizeF>
#include <QString>

#include <optional>

namespace pavilune::PaperSizes {

/// Settings and page files keep a standard by its name.
enum class Standard { Letter, Legal, Tabloid, A0, A1, A2, A3, A4, A5, A6, A7, A8 };

inline constexpr int StandardCount = static_cast<int>(Standard::A8) + 1;
inline constexpr double ShortSide = 2500;

QString NameOf(Standard standard);
std::optional<Standard> ParseStandard(const QString& name);

QSizeF GetSize(Standard standard, bool landscape);
/// A square is portrait.
bool GetLandscape(QSizeF size);
/// The standard of the nearest ratio; of two with one ratio, the earlier.
Standard GetStandard(QSizeF size);

} // namespace pavilune::PaperSizes
