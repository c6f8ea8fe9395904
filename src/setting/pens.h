// The user's set of pens. The settings keep each as an index into the pen palette, a size and a type.
#pragma once

#include "base/pen_attributes.h"

#include <vector>

namespace pavilune::Pens {

/// Never empty: a list that is missing or unreadable gives the default pens.
std::vector<PenAttributes> Load();
void Save(const std::vector<PenAttributes>& pens);

} // namespace pavilune::Pens
