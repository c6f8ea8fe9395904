/*
 * Fills the list of clones and the id lookup in one pass.
 */
#include "entities/ink/cloner.h"

#include "entities/ink/ink_helpers.h"

namespace pavilune {

Cloner::Cloner(const InkStrokeList& strokes)
{
    // A stroke listed twice yields two clones, and the lookup keeps the later one.
    for (const InkStrokePtr& stroke : strokes)
        _lookup[stroke->Id()] = _cloned.emplace_back(stroke->Clone())->Id();
}

std::vector<InkStrokeId> Cloner::GetKeys() const
{
    return InkStrokeListHelper::GetKeys(_cloned);
}

} // namespace pavilune
