// Anything on a page but ink: a shape, a picture or a text box. Its manager, the undo buffer and the clipboard
// share it. It owns the graphics item that shows it, which panels only borrow. UI thread only.
#pragma once

#include "entities/entity_geometry.h"
#include "entities/entity_snapshot.h"

#include <QPolygonF>

#include <functional>
#include <memory>
#include <vector>

class QGraphicsItem;

namespace pavilune {

class Entity;
using EntityPtr = std::shared_ptr<Entity>;
using EntityList = std::vector<EntityPtr>;

class Entity {
public:
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity() = default;

    /// Unique among the entities of its kind.
    int Id() const { return _id; }

    EntityGeometry& Geometry() { return _geometry; }
    const EntityGeometry& Geometry() const { return _geometry; }

    /// True for the picture that serves as the page's paper.
    bool IsBackground() const { return _isBackground; }
    void SetIsBackground(bool isBackground) { _isBackground = isBackground; }

    /// Its origin is the top-left corner of the source rectangle.
    virtual QGraphicsItem& Element() const = 0;

    /// A copy with a fresh id, on no page, and no background.
    virtual EntityPtr Clone() const = 0;
    /// Cheap.
    virtual std::shared_ptr<const EntitySnapshot> Snapshot() const = 0;
    /// Its whole chunk of the page file. A save takes a Snapshot instead, and leaves this work to a worker.
    QByteArray ToBuffer() const { return Snapshot()->ToBuffer(); }

    /// Brings the element in line with the geometry, and so reports a change to the entity's manager. This one places
    /// and turns the element; each kind adds its size.
    virtual void UpdatePoints();
    /// These three also update the element.
    void Move(QPointF translation);
    virtual void Rotate(const RotateTransform& rotation);
    virtual void Scale(const ScaleTransform& scale) = 0;
    /// Drags a corner handle. UpdatePoints is left to the caller.
    virtual void MoveResizing(QPointF delta, int vertex);

    /// The outline before rotation, in page coordinates: the visible rectangle, unless the kind knows better.
    virtual QPolygonF GetKeyPoints() const;
    /// The outline as it lies on the page.
    QPolygonF GetAbsoluteKeyPoints() const;
    /// The upright box around all that the entity shows.
    virtual QRectF GetDrawnRectangle() const { return _geometry.GetAlignedBoundingRectangle(); }

    /// Moves and shrinks the entity into the part of `page` that is on screen, if it is shown at all.
    void SetBoundingRectangleOnScreen(const QGraphicsItem* page);

protected:
    /// `id` comes from the kind's counter in EntityIds.
    explicit Entity(int id) : _id(id) {}

private:
    friend class EntityManager;

    int _id;
    EntityGeometry _geometry;
    bool _isBackground = false;
    /// Set while a manager has the entity on its page.
    std::function<void()> _changed;
};

} // namespace pavilune
