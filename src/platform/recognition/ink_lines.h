// Cuts handwriting into its lines.
#pragma once

#include "platform/recognition/polyline.h"

namespace pavilune {

/// From top to bottom. The order in which the strokes were written does not matter, and a line may slope.
std::vector<Polylines> SplitIntoLines(const Polylines& strokes);

} // namespace pavilune
