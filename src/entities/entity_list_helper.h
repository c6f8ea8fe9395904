// Turns lists of entities into ids, and ids back into entities.
#pragma once

#include "entities/entity.h"

#include <vector>

namespace pavilune::EntityListHelper {

std::vector<int> GetKeys(const EntityList& entities);
/// In the order of the keys. A key that names no entity is skipped.
EntityList FilterIds(const EntityList& entities, const std::vector<int>& keys);

} // namespace pavilune::EntityListHelper
