/*
 * Moves entities' elements between panels by reparenting them. An item has only one parent, so
 * adding an element to a panel takes it out of the one it was in, and the queries need only
 * compare that parent. A missing panel counts as empty.
 */
#include "entities/manager_layers.h"

#include "entities/entity.h"

#include <QGraphicsScene>

namespace pavilune {
namespace {

// removeItem clears the parent too, but it needs a scene; without one, unparenting is enough.
void Detach(QGraphicsItem& element)
{
    if (QGraphicsScene* scene = element.scene())
        scene->removeItem(&element);
    else
        element.setParentItem(nullptr);
}

void MoveInto(EntityPanel* panel, const Entity& entity)
{
    if (panel)
        entity.Element().setParentItem(panel);
}

bool Holds(const EntityPanel* panel, const Entity& entity)
{
    return panel && entity.Element().parentItem() == panel;
}

int CountOf(const EntityPanel* panel)
{
    return panel ? static_cast<int>(panel->childItems().size()) : 0;
}

} // namespace

EntityPanel::EntityPanel(QGraphicsItem* parent) : QGraphicsObject(parent)
{
    setFlag(ItemHasNoContents);
}

EntityPanel::~EntityPanel()
{
    // An item deletes the children it still has, and these belong to their entities. childItems()
    // returns a copy, so the loop can take them out as it goes.
    for (QGraphicsItem* element : childItems())
        Detach(*element);
}

ManagerLayers::ManagerLayers(EntityPanel* drawingLayer, EntityPanel* focusLayer)
    : _drawingLayer(drawingLayer), _focusLayer(focusLayer)
{}

void ManagerLayers::RemoveFromDom(const Entity& entity) const
{
    Detach(entity.Element());
}

void ManagerLayers::AddToDrawingLayer(const Entity& entity) const
{
    MoveInto(_drawingLayer, entity);
}

void ManagerLayers::AddToSelectionLayer(const Entity& entity) const
{
    MoveInto(_selectionLayer, entity);
}

void ManagerLayers::AddToFocusLayer(const Entity& entity) const
{
    MoveInto(_focusLayer, entity);
}

bool ManagerLayers::IsSelected(const Entity& entity) const
{
    return Holds(_selectionLayer, entity);
}

bool ManagerLayers::IsFocused(const Entity& entity) const
{
    return Holds(_focusLayer, entity);
}

int ManagerLayers::CountSelected() const
{
    return CountOf(_selectionLayer);
}

} // namespace pavilune
