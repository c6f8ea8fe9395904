// The entities of one layer of a page, in their stacking order, and those that edits removed and undo may bring
// back. Each of a page's three entity layers owns one.
#pragma once

#include "entities/entity.h"
#include "entities/manager_layers.h"

#include <QObject>

#include <vector>

namespace pavilune {

class EntityManager : public QObject {
    Q_OBJECT

public:
    explicit EntityManager(EntityPanel* drawingLayer, EntityPanel* focusLayer = nullptr);
    ~EntityManager() override;

    /// Bottom to top.
    const EntityList& Items() const { return _items; }
    const EntityList& ItemsBuffer() const { return _itemsBuffer; }
    ManagerLayers& Layers() { return _layers; }
    const ManagerLayers& Layers() const { return _layers; }

    /// On top of the others, but a background under them. The element is brought up to date.
    void Add(const EntityPtr& entity);
    /// This destroys an entity that nobody else holds.
    void Remove(const Entity& entity);
    /// Hands entities to the same layer of another page, `dy` further down. Yields their ids.
    std::vector<int> MoveTo(EntityManager& target, EntityList entities, double dy);

    bool IsEmpty() const { return _items.empty(); }
    bool HasBackgroundOnly() const;
    EntityList ItemsFromIds(const std::vector<int>& ids) const;
    /// Around all that the items show: rotated corners, arrowheads and the width of lines too.
    QRectF GetBoundingRectangle() const;

    EntityList GetSelected() const;
    void UnselectAll();
    // These three yield the upright box around what they selected, and leave an earlier selection as it is.
    /// The topmost entity under the point, or within `reach` of what is drawn of it, but never a background.
    QRectF SelectWithPoint(QPointF point, double reach = 0);
    /// Every entity whose whole outline lies inside the lasso.
    QRectF SelectWithPolyLine(const QPolygonF& lasso);
    /// All but a background.
    QRectF SelectAll();

    void TransformSelected(const EntityTransform& transform);
    /// Yields the upright box around the moved entities.
    QRectF MoveSelected(QPointF translation);

    /// Keeps entities for undo. They stay on the page until they are removed.
    void AddToBuffer(const EntityList& entities);
    void EntitiesSheet2Buffer(const std::vector<int>& ids);
    /// They come back to their old places in the stack.
    void EntitiesBuffer2Sheet(const std::vector<int>& ids);

    /// What a save needs of this layer. See ToBuffer in entity_snapshot.h for its chunks.
    EntitySnapshots Snapshot() const;

signals:
    /// An entity came onto the page or left it, by whatever road.
    void Added(pavilune::Entity* entity);
    void Removed(pavilune::Entity* entity);
    /// After those two, and when an entity on the page was moved, reshaped or restyled. Selecting is no change.
    void Changed();

private:
    /// At the place that its element's z value names.
    void Insert(const EntityPtr& entity);
    QRectF Select(const EntityList& entities);

    ManagerLayers _layers;
    EntityList _items;
    EntityList _itemsBuffer;
};

} // namespace pavilune
