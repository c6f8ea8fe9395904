// The user's set of pens. The settings keep each as a place in the pen palette, a size and a type, and beside that its
// own colour, which it keeps whatever becomes of the palette.
#pragma once

#include "base/pen_attributes.h"

#include <vector>

namespace pavilune::Pens {

/// Never empty: a list that is missing or unreadable gives the default pens.
std::vector<PenAttributes> Load();
void Save(const std::vector<PenAttributes>& pens);

} // namespace pavilune::Pens
