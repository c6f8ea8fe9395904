/*
 * Hands out ids counting up from 1, so a shape and a picture may have the same number.
 */
#include "entities/entity_ids.h"

namespace pavilune::EntityIds {
namespace {

int shapeId = 0;
int pictureId = 0;
int textId = 0;

} // namespace

int NextShapeId()
{
    return ++shapeId;
}

int NextPictureId()
{
    return ++pictureId;
}

int NextTextId()
{
    return ++textId;
}

} // namespace pavilune::EntityIds
