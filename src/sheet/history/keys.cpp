/*
 * Turns strokes and entities into lists of ids, one list for each kind, in the order given.
 */
#include "sheet/history/keys.h"

#include "entities/ink/ink_helpers.h"
#include "entities/pictures/picture.h"
#include "entities/shapes/shape.h"

namespace pavilune {

Keys Keys::Of(const InkStrokeList& strokes, const EntityList& entities)
{
    Keys keys{.strokes = InkStrokeListHelper::GetKeys(strokes)};
    for (const EntityPtr& entity : entities) {
        // The kind is found by casting; whatever is neither a shape nor a picture is listed as
        // text.
        if (std::dynamic_pointer_cast<Shape>(entity))
            keys.shapes.push_back(entity->Id());
        else if (std::dynamic_pointer_cast<Picture>(entity))
            keys.pictures.push_back(entity->Id());
        else
            keys.texts.push_back(entity->Id());
    }
    return keys;
}

} // namespace pavilune
