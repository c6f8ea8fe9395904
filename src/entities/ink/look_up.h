// Follows a stroke id that the history recorded to the clone that stands for the stroke now.
// There is one translation for the whole program, used on the UI thread.
#pragma once

#include "entities/ink/cloner.h"

#include <vector>

namespace pavilune::LookUp {

/// Records a cloning. Maps add up, so this also serves to extend the last one.
void AddMap(const StrokeIdMap& map);

/// The strokes of `container` that have these ids or descend from them, in the order of `ids`.
/// Ids that find nothing are passed over.
InkStrokeList ItemsFromIds(const InkStrokeContainer& container, const std::vector<InkStrokeId>& ids);

void Clear();

} // namespace pavilune::LookUp
