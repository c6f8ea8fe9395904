// What the picture, shape and text layers of a page share: each is the panel of its own EntityManager.
#pragma once

#include "entities/entity_manager.h"
#include "entities/manager_layers.h"

namespace pavilune {

class EntityLayer : public EntityPanel {
public:
    EntityManager& Manager() { return _manager; }
    const EntityManager& Manager() const { return _manager; }
    /// Bottom to top.
    const EntityList& Items() const { return _manager.Items(); }

protected:
    explicit EntityLayer(QGraphicsItem* page, EntityPanel* focusLayer = nullptr)
        : EntityPanel(page), _manager(this, focusLayer)
    {}

private:
    EntityManager _manager;
};

} // namespace pavilune
