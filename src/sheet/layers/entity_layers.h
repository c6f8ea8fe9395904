// The four layers of a page, and the operations that act on all of them at once. Sheet derives from it.
// Rectangles and points are the page's.
#pragma once

#include "sheet/history/keys.h"
#include "sheet/layers/picture_layer.h"
#include "sheet/layers/shape_layer.h"
#include "sheet/layers/stroke_layer.h"
#include "sheet/layers/text_layer.h"

#include <QGraphicsRectItem>

#include <array>
#include <functional>

namespace pavilune {

class EntityLayers {
public:
    /// The z-values of a page's children.
    enum Depth { PaperDepth = -1, ContentDepth, SelectedDepth, FocusDepth, TitleDepth };

    PictureLayer& GetPictureLayer() { return _pictures; }
    ShapeLayer& GetShapeLayer() { return _shapes; }
    TextLayer& GetTextLayer() { return _texts; }
    StrokeLayer& GetStrokeLayer() { return _strokes; }
    const PictureLayer& GetPictureLayer() const { return _pictures; }
    const ShapeLayer& GetShapeLayer() const { return _shapes; }
    const TextLayer& GetTextLayer() const { return _texts; }
    const StrokeLayer& GetStrokeLayer() const { return _strokes; }

    // Content. None of these records an undo step.

    void AddEntity(const EntityPtr& entity);
    void AddEntities(const EntityList& entities);
    void RemoveItem(const Entity& entity);
    /// The entities with these keys that are on the page.
    EntityList EntitiesFromKeys(const Keys& keys) const;
    /// Hands items to another page, `dy` further down, and returns their keys there. They arrive unselected.
    Keys MoveKeysTo(EntityLayers& destination, const Keys& keys, double dy);
    /// Keeps items visible that were off the page when the paper went from `from` to `to`.
    void ShowOn(const Keys& keys, const QColor& from, const QColor& to);
    /// The upright box around all that is in memory, selected or not.
    QRectF GetEntitiesBoundingRectangle() const;
    /// The page holds nothing but its background picture, as it came.
    bool IsFlatPNG() const;

    /// True in the selecting and spacing modes, on a page that is not cached.
    bool CanSelect() const { return _canSelect; }

    // Selecting adds to what is selected, and yields the box around what it found. It does nothing unless the page
    // CanSelect.

    QRectF SelectAllLayers();
    /// What lies within `reach` of `point`. When no stroke does, the selected strokes are unselected.
    QRectF SelectWithPoint(QPointF point, double reach = 0);
    QRectF SelectWithPolyline(const QPolygonF& lasso);
    void SelectKeys(const Keys& keys);
    void AddToSelectionLayer(const Entity& entity);
    void UnselectAll();

    /// The parent of all that is selected, above the rest of the content. Its transform previews a drag.
    QGraphicsItem& SelectedItems() { return _selected; }
    const InkStrokeList& GetSelectedStrokes() const;
    /// Shapes, then pictures, then text boxes.
    EntityList GetSelectedEntities() const;
    /// Strokes are not counted.
    int CountSelected() const;
    /// The upright box around all that is selected.
    QRectF GetSelectedBoundingRectangle() const;
    /// Of the first selected stroke, or else of the first selected shape.
    PenAttributes GetSelectionPenAttributes() const;

    void MoveSelected(QPointF translation);
    void TransformSelected(const EntityTransform& transform);

protected:
    /// The layers become children of `page`.
    explicit EntityLayers(QGraphicsItem* page);
    ~EntityLayers() = default;

    bool HasContent() const;
    /// Switching it off unselects everything.
    void SetCanSelect(bool canSelect);
    // Give content shown on paper `from` the colours that it has on paper `to`, which keep it visible there.
    void ShowInkOn(const QColor& from, const QColor& to);
    void ShowEntitiesOn(const QColor& from, const QColor& to);
    bool LiesOnPaper() const;

    /// Shapes, pictures, text boxes.
    std::array<EntityManager*, 3> Managers();
    std::array<const EntityManager*, 3> Managers() const;

private:
    /// Items have been selected or unselected.
    virtual void OnSelected() = 0;

    EntityManager& ManagerOf(const Entity& entity);
    QRectF Select(const InkStrokeList& strokes, const std::function<QRectF(EntityManager&)>& selectEntities);

    // The panels come first, as the layers use them to the end.
    QGraphicsRectItem _selected;
    EntityPanel _selectedPictures{&_selected};
    EntityPanel _selectedShapes{&_selected};
    EntityPanel _selectedTexts{&_selected};
    EntityPanel _focusLayer;

    PictureLayer _pictures;
    ShapeLayer _shapes;
    TextLayer _texts;
    StrokeLayer _strokes;
    bool _canSelect = false;
};

} // namespace pavilune
