/*
 * Looks up each key in the list from its start, so a repeated key yields its entity again, and of
 * several entities with one id the first is taken.
 */
#include "entities/entity_list_helper.h"

#include <algorithm>

namespace pavilune::EntityListHelper {

std::vector<int> GetKeys(const EntityList& entities)
{
    std::vector<int> keys(entities.size());
    std::ranges::transform(entities, keys.begin(), &Entity::Id);
    return keys;
}

EntityList FilterIds(const EntityList& entities, const std::vector<int>& keys)
{
    EntityList found;
    for (const int key : keys) {
        if (const auto entity = std::ranges::find(entities, key, &Entity::Id); entity != entities.end())
            found.push_back(*entity);
    }
    return found;
}

} // namespace pavilune::EntityListHelper
