/*
 * Spreads each operation on a page over its stroke layer and the three entity managers, and joins
 * their results into one list, count or box. Entities find their manager by type, while keys are
 * looked up layer by layer. Selected items go to panels under one common parent, which the
 * managers get while selecting is allowed. Changes to the selection end in OnSelected, through
 * which the derived class learns of them.
 */
#include "sheet/layers/entity_layers.h"

#include "base/geometry/rect_helper.h"
#include "entities/pictures/picture.h"
#include "entities/shapes/shape.h"

#include <algorithm>

namespace pavilune {
namespace {

void Append(EntityList& list, const EntityList& more)
{
    list.insert(list.end(), more.begin(), more.end());
}

// An empty list gives a null rectangle.
QRectF BoxAround(const EntityList& entities)
{
    QRectF box;
    for (const EntityPtr& entity : entities)
        box = RectHelper::Union(box, entity->Geometry().GetAlignedBoundingRectangle());
    return box;
}

} // namespace

// _selected paints nothing itself and serves as a parent. With the depths counted from -1, content
// lies at 0, selected items at 1 and the focus layer at 2, so a box being edited covers both.
EntityLayers::EntityLayers(QGraphicsItem* page)
    : _selected(page),
      _focusLayer(page),
      _pictures(page),
      _shapes(page),
      _texts(page, &_focusLayer),
      _strokes(page, &_selected)
{
    _selected.setFlag(QGraphicsItem::ItemHasNoContents);
    _selected.setZValue(SelectedDepth);
    _focusLayer.setZValue(FocusDepth);
}

// This order decides that of GetSelectedEntities: shapes, then pictures, then text boxes.
std::array<EntityManager*, 3> EntityLayers::Managers()
{
    return {&_shapes.Manager(), &_pictures.Manager(), &_texts.Manager()};
}

std::array<const EntityManager*, 3> EntityLayers::Managers() const
{
    return {&_shapes.Manager(), &_pictures.Manager(), &_texts.Manager()};
}

// Whatever is neither a shape nor a picture goes to the text manager, so a new kind of entity
// needs a test of its own here.
EntityManager& EntityLayers::ManagerOf(const Entity& entity)
{
    if (dynamic_cast<const Shape*>(&entity))
        return _shapes.Manager();
    return dynamic_cast<const Picture*>(&entity) ? _pictures.Manager() : _texts.Manager();
}

void EntityLayers::AddEntity(const EntityPtr& entity)
{
    ManagerOf(*entity).Add(entity);
}

void EntityLayers::AddEntities(const EntityList& entities)
{
    for (const EntityPtr& entity : entities)
        AddEntity(entity);
}

void EntityLayers::RemoveItem(const Entity& entity)
{
    ManagerOf(entity).Remove(entity);
}

// The result is grouped by kind, and the order across kinds in which the items lay on the page is
// lost.
EntityList EntityLayers::EntitiesFromKeys(const Keys& keys) const
{
    EntityList entities = _shapes.Manager().ItemsFromIds(keys.shapes);
    Append(entities, _pictures.Manager().ItemsFromIds(keys.pictures));
    Append(entities, _texts.Manager().ItemsFromIds(keys.texts));
    return entities;
}

// Each kind moves to the layer of the same kind. The ids are looked up on this page, and the
// returned keys come from the destination, so the old keys should not be used for the moved items.
Keys EntityLayers::MoveKeysTo(EntityLayers& destination, const Keys& keys, double dy)
{
    const auto move = [dy](EntityLayer& from, EntityLayer& to, const std::vector<int>& ids) {
        return from.Manager().MoveTo(to.Manager(), from.Manager().ItemsFromIds(ids), dy);
    };
    return {.strokes = _strokes.MoveToDestinationSheet(destination._strokes, _strokes.ItemsFromIds(keys.strokes), dy),
            .shapes = move(_shapes, destination._shapes, keys.shapes),
            .pictures = move(_pictures, destination._pictures, keys.pictures),
            .texts = move(_texts, destination._texts, keys.texts)};
}

// Drawn and selected strokes have separate boxes, so both are joined in; without the second, the
// result would shrink when strokes are selected.
QRectF EntityLayers::GetEntitiesBoundingRectangle() const
{
    return RectHelper::Union(_strokes.Drawing().GetBoundingRectangle(), _strokes.Selection().GetBoundingRectangle(),
                             _shapes.Manager().GetBoundingRectangle(), _texts.Manager().GetBoundingRectangle(),
                             _pictures.Manager().GetBoundingRectangle());
}

bool EntityLayers::HasContent() const
{
    return _strokes.GetNumStrokes() > 0 || !std::ranges::all_of(Managers(), &EntityManager::IsEmpty);
}

bool EntityLayers::IsFlatPNG() const
{
    return _pictures.GetBackgroundOnly() && _strokes.GetNumStrokes() == 0 && _shapes.Items().empty() &&
           _texts.Items().empty();
}

// When nothing changes it returns early, without unselecting anything or calling OnSelected.
void EntityLayers::SetCanSelect(bool canSelect)
{
    if (canSelect == _canSelect)
        return;
    // Comes first, while the managers still have their selection panels, so that selected items
    // can leave them before the panels are withdrawn.
    UnselectAll();
    _canSelect = canSelect;
    _pictures.Manager().Layers().SetSelectionLayer(canSelect ? &_selectedPictures : nullptr);
    _shapes.Manager().Layers().SetSelectionLayer(canSelect ? &_selectedShapes : nullptr);
    _texts.Manager().Layers().SetSelectionLayer(canSelect ? &_selectedTexts : nullptr);
}

// The common path of the selecting calls by point, by lasso and for everything. They differ in the
// strokes passed in and in the function run on each manager. OnSelected is called once at the end,
// even if nothing was found, and a page that cannot select returns a null box.
QRectF EntityLayers::Select(const InkStrokeList& strokes, const std::function<QRectF(EntityManager&)>& selectEntities)
{
    if (!_canSelect)
        return {};
    QRectF found = _strokes.Select(strokes);
    for (EntityManager* manager : Managers())
        found = RectHelper::Union(found, selectEntities(*manager));
    OnSelected();
    return found;
}

QRectF EntityLayers::SelectAllLayers()
{
    return Select(_strokes.GetStrokes(), &EntityManager::SelectAll);
}

QRectF EntityLayers::SelectWithPoint(QPointF point, double reach)
{
    const InkStrokeList strokes = _strokes.Drawing().SelectDrawingLayerWithPoint(point, reach);
    // Concerns strokes alone. What happens to entities already selected is left to each manager's
    // SelectWithPoint.
    if (strokes.empty())
        _strokes.UnselectAll();
    return Select(strokes, [=](EntityManager& manager) { return manager.SelectWithPoint(point, reach); });
}

QRectF EntityLayers::SelectWithPolyline(const QPolygonF& lasso)
{
    return Select(_strokes.Drawing().SelectDrawingLayerWithPolyLine(lasso),
                  [&lasso](EntityManager& manager) { return manager.SelectWithPolyLine(lasso); });
}

// AddToSelectionLayer reports each entity by itself, so three entities cause four calls of
// OnSelected. The last one is still needed, as it is the sole report when the keys name strokes
// alone.
void EntityLayers::SelectKeys(const Keys& keys)
{
    if (!_canSelect)
        return;
    _strokes.Select(_strokes.ItemsFromIds(keys.strokes));
    for (const EntityPtr& entity : EntitiesFromKeys(keys))
        AddToSelectionLayer(*entity);
    OnSelected();
}

void EntityLayers::AddToSelectionLayer(const Entity& entity)
{
    ManagerOf(entity).Layers().AddToSelectionLayer(entity);
    OnSelected();
}

void EntityLayers::UnselectAll()
{
    _strokes.UnselectAll();
    for (EntityManager* manager : Managers())
        manager->UnselectAll();
    OnSelected();
}

const InkStrokeList& EntityLayers::GetSelectedStrokes() const
{
    return _strokes.Selection().GetStrokes();
}

EntityList EntityLayers::GetSelectedEntities() const
{
    EntityList selected;
    for (const EntityManager* manager : Managers())
        Append(selected, manager->GetSelected());
    return selected;
}

// Two shapes, a picture and five strokes give 3, so a result of 0 does not prove that the
// selection is empty.
int EntityLayers::CountSelected() const
{
    int count = 0;
    for (const EntityManager* manager : Managers())
        count += manager->Layers().CountSelected();
    return count;
}

QRectF EntityLayers::GetSelectedBoundingRectangle() const
{
    return RectHelper::Union(_strokes.Selection().GetBoundingRectangle(), BoxAround(GetSelectedEntities()));
}

// With strokes and shapes both selected, the strokes decide.
PenAttributes EntityLayers::GetSelectionPenAttributes() const
{
    return GetSelectedStrokes().empty() ? _shapes.GetSelectionPenAttributes()
                                        : _strokes.Selection().GetSelectionPenAttributes();
}

// Moves the items themselves. The transform of SelectedItems, which previews a drag, is not reset
// here.
void EntityLayers::MoveSelected(QPointF translation)
{
    _strokes.Selection().MoveSelected(translation);
    for (EntityManager* manager : Managers())
        manager->MoveSelected(translation);
}

void EntityLayers::TransformSelected(const EntityTransform& transform)
{
    _strokes.Selection().TransformSelected(transform);
    for (EntityManager* manager : Managers())
        manager->TransformSelected(transform);
}

bool EntityLayers::LiesOnPaper() const
{
    // Content on a picture of the whole page, a scan or a page of a PDF, shows against that picture.
    return !_pictures.HasBackground();
}

// On a page with a background picture nothing is recoloured. Pictures are left out on any page, as
// their keys are not used.
void EntityLayers::ShowOn(const Keys& keys, const QColor& from, const QColor& to)
{
    if (!LiesOnPaper())
        return;
    StrokeLayer::ShowOn(_strokes.ItemsFromIds(keys.strokes), from, to);
    ShapeLayer::ShowOn(_shapes.Manager().ItemsFromIds(keys.shapes), from, to);
    TextLayer::ShowOn(_texts.Manager().ItemsFromIds(keys.texts), from, to);
}

void EntityLayers::ShowInkOn(const QColor& from, const QColor& to)
{
    if (LiesOnPaper())
        StrokeLayer::ShowOn(_strokes.GetStrokes(), from, to);
}

void EntityLayers::ShowEntitiesOn(const QColor& from, const QColor& to)
{
    if (!LiesOnPaper())
        return;
    ShapeLayer::ShowOn(_shapes.Items(), from, to);
    TextLayer::ShowOn(_texts.Items(), from, to);
}

} // namespace pavilune
