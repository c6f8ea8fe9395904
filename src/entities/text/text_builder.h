// Makes the element of a text box.
#pragma once

#include "base/color_helper.h"

#include <QColor>

#include <memory>

namespace pavilune {

class RichEditBox;

namespace TextBuilder {

inline constexpr double FontSize = 31;
inline constexpr double Padding = 17;

/// The font colour setting as it shows on the open note's paper (ColorHelper::ShownOn): as the user gave it on the
/// paper that it was given on, with black or white swapped where another paper would hide it.
QColor WritingColor();
/// The font colour setting, and the paper that it was given on: invalid when that was not in this run.
ColorHelper::GivenColor GivenWritingColor();
/// Sets the font colour, given on the open note's paper.
void GiveWritingColor(const QColor& color);
/// Empty and not editable; it writes in the user's font colour.
std::unique_ptr<RichEditBox> Build();

} // namespace TextBuilder

} // namespace pavilune
