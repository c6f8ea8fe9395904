/*
 * Keeps the entities of a page in stacking order, and moves them between the page, its drawing and
 * selection layers and a buffer. The list is sorted by the z value of the elements, lowest first,
 * and the layers alone know what is selected. Entities come in through Insert and go out through
 * Remove, which set and clear the callback that turns a later UpdatePoints into a Changed signal.
 * A buffered entity keeps its z value, and so finds its old place again.
 */
#include "entities/entity_manager.h"

#include "base/geometry/rect_helper.h"
#include "entities/entity_list_helper.h"
#include "entities/polyline_selector.h"

#include <algorithm>
#include <iterator>

namespace pavilune {
namespace {

template <typename Predicate>
EntityList Filter(const EntityList& entities, Predicate keep)
{
    EntityList kept;
    std::ranges::copy_if(entities, std::back_inserter(kept), [&](const EntityPtr& entity) { return keep(*entity); });
    return kept;
}

/// Keeps the stacking order, whatever the order of the ids.
EntityList WithIds(const EntityList& entities, const std::vector<int>& ids)
{
    return Filter(entities, [&](const Entity& entity) { return std::ranges::find(ids, entity.Id()) != ids.end(); });
}

QRectF AlignedBoundsOf(const EntityList& entities)
{
    QRectF bounds;
    for (const EntityPtr& entity : entities)
        bounds = RectHelper::Union(bounds, entity->Geometry().GetAlignedBoundingRectangle());
    return bounds;
}

} // namespace

EntityManager::EntityManager(EntityPanel* drawingLayer, EntityPanel* focusLayer) : _layers(drawingLayer, focusLayer) {}

EntityManager::~EntityManager()
{
    // Entities are shared and may outlive the manager, and the callback holds a pointer to it.
    for (const EntityPtr& entity : _items)
        entity->_changed = nullptr;
}

void EntityManager::Add(const EntityPtr& entity)
{
    // The z value holds the element to its place in the list in every panel. Otherwise a selection would leave it
    // on top on screen, but not in the file.
    const bool below = entity->IsBackground();
    // With levels 0, 1 and 2 on the page, a new entity gets 3 and a background -1. On an empty
    // page it keeps the level it has. Insert sorts by this value, so it must be set first.
    if (!_items.empty())
        entity->Element().setZValue(below ? _items.front()->Element().zValue() - 1
                                          : _items.back()->Element().zValue() + 1);
    Insert(entity);
}

void EntityManager::Insert(const EntityPtr& entity)
{
    // Runs while no callback is set, so it reports nothing; the one Changed signal follows at the
    // end, when the entity is in the list.
    entity->UpdatePoints();
    _layers.AddToDrawingLayer(*entity);
    const auto level = [](const EntityPtr& item) { return item->Element().zValue(); };
    // Goes after any entity of the same level. One of level 1 that returns to levels 0 and 2 lands
    // between them.
    _items.insert(std::ranges::upper_bound(_items, level(entity), {}, level), entity);
    entity->_changed = [this] { emit Changed(); };
    emit Added(entity.get());
    emit Changed();
}

void EntityManager::Remove(const Entity& entity)
{
    const auto place = std::ranges::find(_items, &entity, &EntityPtr::get);
    if (place == _items.end())
        return;
    // Holds the entity until the signals are out: the list may have been its last owner, and
    // `entity` is still used after the erase.
    const EntityPtr removed = std::move(*place);
    _items.erase(place);
    _layers.RemoveFromDom(entity);
    removed->_changed = nullptr;
    emit Removed(removed.get());
    emit Changed();
}

std::vector<int> EntityManager::MoveTo(EntityManager& target, EntityList entities, double dy)
{
    for (const EntityPtr& entity : entities) {
        Remove(*entity);
        // The geometry alone is moved here, as Add brings the element in line. Add also puts each
        // entity above the last one, or a background below them all, so the order of the list
        // becomes the stacking order on the target.
        entity->Geometry().TransformP1P2(QTransform::fromTranslate(0, dy));
        target.Add(entity);
    }
    return EntityListHelper::GetKeys(entities);
}

bool EntityManager::HasBackgroundOnly() const
{
    return _items.size() == 1 && _items.front()->IsBackground();
}

EntityList EntityManager::ItemsFromIds(const std::vector<int>& ids) const
{
    return EntityListHelper::FilterIds(_items, ids);
}

QRectF EntityManager::GetBoundingRectangle() const
{
    QRectF bounds;
    for (const EntityPtr& entity : _items)
        bounds = RectHelper::Union(bounds, entity->GetDrawnRectangle());
    return bounds;
}

EntityList EntityManager::GetSelected() const
{
    return Filter(_items, [this](const Entity& entity) { return _layers.IsSelected(entity); });
}

void EntityManager::UnselectAll()
{
    for (const EntityPtr& entity : GetSelected())
        _layers.AddToDrawingLayer(*entity);
}

QRectF EntityManager::SelectWithPoint(QPointF point, double reach)
{
    // As with a stroke, a tap meets what is drawn: a level line, too, has the width of its pen.
    const EntityList hit = Filter(_items, [=](const Entity& entity) {
        return !entity.IsBackground() && RectHelper::IsPointInside(entity.GetDrawnRectangle(), point, reach);
    });
    // The last hit lies on top, as the list runs from the bottom up. A miss returns an empty
    // rectangle and leaves the selection as it was.
    return hit.empty() ? QRectF() : Select({hit.back()});
}

QRectF EntityManager::SelectWithPolyLine(const QPolygonF& lasso)
{
    const PolylineSelector selector(lasso);
    return Select(Filter(_items, [&](const Entity& entity) {
        return selector.AllPointsInsideSelection(entity.GetAbsoluteKeyPoints());
    }));
}

QRectF EntityManager::SelectAll()
{
    return Select(Filter(_items, [](const Entity& entity) { return !entity.IsBackground(); }));
}

// Adds to what is already selected, while the returned box covers just the given entities.
QRectF EntityManager::Select(const EntityList& entities)
{
    for (const EntityPtr& entity : entities)
        _layers.AddToSelectionLayer(*entity);
    return AlignedBoundsOf(entities);
}

void EntityManager::TransformSelected(const EntityTransform& transform)
{
    // Every entity gets the same transform, centre included, so the group turns or scales as one.
    // Each of them reports its own change.
    for (const EntityPtr& entity : GetSelected()) {
        if (const auto* rotation = std::get_if<RotateTransform>(&transform))
            entity->Rotate(*rotation);
        else
            entity->Scale(std::get<ScaleTransform>(transform));
    }
}

QRectF EntityManager::MoveSelected(QPointF translation)
{
    const EntityList selected = GetSelected();
    for (const EntityPtr& entity : selected)
        entity->Move(translation);
    return AlignedBoundsOf(selected);
}

void EntityManager::AddToBuffer(const EntityList& entities)
{
    _itemsBuffer.insert(_itemsBuffer.end(), entities.begin(), entities.end());
}

void EntityManager::EntitiesSheet2Buffer(const std::vector<int>& ids)
{
    // The pointers are gathered first, because Remove changes the list they come from.
    const EntityList leaving = WithIds(_items, ids);
    AddToBuffer(leaving);
    for (const EntityPtr& entity : leaving)
        Remove(*entity);
}

void EntityManager::EntitiesBuffer2Sheet(const std::vector<int>& ids)
{
    for (const EntityPtr& entity : WithIds(_itemsBuffer, ids)) {
        // The loop runs over a list of its own, so the buffer may shrink meanwhile. erase takes
        // out all copies of the pointer, so an entity that was buffered twice is inserted once.
        // Insert rather than Add, which would give it a new level.
        if (std::erase(_itemsBuffer, entity) > 0)
            Insert(entity);
    }
}

EntitySnapshots EntityManager::Snapshot() const
{
    // In stacking order, lowest first.
    EntitySnapshots snapshots(_items.size());
    std::ranges::transform(_items, snapshots.begin(), &Entity::Snapshot);
    return snapshots;
}

} // namespace pavilune
