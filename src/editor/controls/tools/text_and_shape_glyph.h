// The icon and the name of each kind of entity. A shape's icon is drawn from its own outline.
#pragma once

#include "base/entity_type.h"

#include <QIcon>

namespace pavilune::editor::TextAndShapeGlyph {

QIcon Get(EntityType type);
QString GetName(EntityType type);

} // namespace pavilune::editor::TextAndShapeGlyph
