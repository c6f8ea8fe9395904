// Makes the element of a text box.
#pragma once

#include <QColor>

#include <memory>

namespace pavilune {

class RichEditBox;

namespace TextBuilder {

inline constexpr double FontSize = 31;
inline constexpr double Padding = 17;

/// The font colour setting, with black or white swapped where the open note's paper would hide it.
QColor WritingColor();
/// Empty and not editable; it writes in the user's font colour.
std::unique_ptr<RichEditBox> Build();

} // namespace TextBuilder

} // namespace pavilune
