// Turns lists of entities into ids and rectangles, and ids back into entities.
#pragma once

#include "entities/entity.h"

#include <QRectF>

#include <vector>

namespace pavilune::EntityListHelper {

std::vector<int> GetKeys(const EntityList& entities);
/// In the order of the keys. A key that names no entity is skipped.
EntityList FilterIds(const EntityList& entities, const std::vector<int>& keys);
/// Each one's visible rectangle, not rotated.
std::vector<QRectF> GetBoundingRectangles(const EntityList& entities);

} // namespace pavilune::EntityListHelper
