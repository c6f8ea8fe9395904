// The panels in which one layer shows its entities. Which panel holds an entity's element is all that says whether
// the entity is selected or being edited.
#pragma once

#include <QGraphicsObject>
#include <QPointer>

namespace pavilune {

class Entity;

/// An invisible item whose children are entities' elements and nothing else. It only borrows them: a panel that
/// is destroyed lets them go, so panels and entities may end in any order.
class EntityPanel : public QGraphicsObject {
public:
    explicit EntityPanel(QGraphicsItem* parent = nullptr);
    ~EntityPanel() override;

    QRectF boundingRect() const override { return {}; }
    void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}
};

class ManagerLayers {
public:
    /// The panels belong to the page. Only text boxes need a focus panel.
    explicit ManagerLayers(EntityPanel* drawingLayer, EntityPanel* focusLayer = nullptr);

    EntityPanel* GetDrawingLayer() const { return _drawingLayer; }
    /// The selection overlay's panel, which is forgotten when it is destroyed. Unselect everything before that.
    void SetSelectionLayer(EntityPanel* panel) { _selectionLayer = panel; }

    /// Takes the element out of its panel and off the scene.
    void RemoveFromDom(const Entity& entity) const;
    void AddToDrawingLayer(const Entity& entity) const;
    /// Both leave the entity where it is when there is no such panel.
    void AddToSelectionLayer(const Entity& entity) const;
    void AddToFocusLayer(const Entity& entity) const;

    bool IsSelected(const Entity& entity) const;
    bool IsFocused(const Entity& entity) const;
    int CountSelected() const;

private:
    QPointer<EntityPanel> _drawingLayer;
    QPointer<EntityPanel> _focusLayer;
    QPointer<EntityPanel> _selectionLayer;
};

} // namespace pavilune
