#include "sheet/history/steps.h"

#include "entities/ink/look_up.h"
#include "sheet/sheet.h"

#include <algorithm>
#include <utility>

namespace pavilune {

void Step::Run(Direction direction)
{
    if (std::ranges::none_of(_pages, &QPointer<Sheet>::isNull))
        Apply(direction);
}

Sheet& Step::Page(std::size_t index) const
{
    return *_pages[index];
}

ReplaceStep::ReplaceStep(Sheet& sheet, InkStrokeContainer& buffer, Keys before, Keys after, Cause cause)
    : Step({&sheet}), _buffer(buffer), _before(std::move(before)), _after(std::move(after)), _cause(cause)
{}

bool ReplaceStep::IsAdditionOf(const Sheet& sheet, const Keys& keys) const
{
    return Pages().front() == &sheet && _before.IsEmpty() && _after == keys;
}

bool ReplaceStep::CanMerge(const Sheet& sheet) const
{
    return Pages().front() == &sheet && _cause == Cause::PointEraser && _before.shapes.empty();
}

void ReplaceStep::Merge(const ReplaceStep& next)
{
    // A piece of an earlier cut was not there before the run and is not there after it.
    std::vector<InkStrokeId> passing;
    for (const InkStrokeId id : next._before.strokes)
        (std::erase(_after.strokes, id) > 0 ? passing : _before.strokes).push_back(id);
    _buffer.RemoveStrokes(LookUp::ItemsFromIds(_buffer, passing));

    _before.shapes = next._before.shapes;
    _after.strokes.insert(_after.strokes.end(), next._after.strokes.begin(), next._after.strokes.end());
}

void ReplaceStep::Apply(Direction direction)
{
    ToBuffer(direction == Direction::Undo ? _after : _before);
    FromBuffer(direction == Direction::Undo ? _before : _after);
}

void ReplaceStep::ToBuffer(const Keys& keys)
{
    StrokeLayer& ink = Page().GetStrokeLayer();
    const InkStrokeList strokes = ink.ItemsFromIds(keys.strokes);
    ink.DeleteStrokes(strokes);
    _buffer.AddStrokes(strokes);
    Page().GetShapeLayer().Manager().EntitiesSheet2Buffer(keys.shapes);
    Page().GetPictureLayer().Manager().EntitiesSheet2Buffer(keys.pictures);
    Page().GetTextLayer().Manager().EntitiesSheet2Buffer(keys.texts);
}

void ReplaceStep::FromBuffer(const Keys& keys)
{
    Page().GetStrokeLayer().Drawing().AddToLayer(LookUp::ItemsFromIds(_buffer, keys.strokes));
    Page().GetShapeLayer().Manager().EntitiesBuffer2Sheet(keys.shapes);
    Page().GetPictureLayer().Manager().EntitiesBuffer2Sheet(keys.pictures);
    Page().GetTextLayer().Manager().EntitiesBuffer2Sheet(keys.texts);
}

PlaceStep::PlaceStep(Sheet& sheet, std::optional<ScaleTransform> scale) : Step({&sheet}), _scale(scale)
{
    for (const InkStrokePtr& stroke : sheet.GetSelectedStrokes())
        _strokes.push_back({stroke->Id(), stroke->PointTransform(), stroke->Attributes().size});
    for (const EntityPtr& entity : sheet.GetSelectedEntities())
        _entities.push_back({entity, entity->Geometry()});
}

PlaceStep::PlaceStep(Sheet& sheet, const EntityPtr& entity, const EntityGeometry& before)
    : Step({&sheet}), _entities{{entity, before}}
{}

void PlaceStep::Apply(Direction direction)
{
    SwapStrokes();
    for (EntityPlace& place : _entities) {
        const EntityPtr entity = place.entity.lock();
        if (!entity)
            continue;
        const EntityGeometry present = entity->Geometry();
        if (_scale)
            entity->Scale(direction == Direction::Undo ? _scale->Inverse() : *_scale);
        entity->Geometry() = std::exchange(place.geometry, present);
        entity->UpdatePoints();
    }
}

void PlaceStep::SwapStrokes()
{
    for (StrokePlace& place : _strokes) {
        for (const InkStrokePtr& stroke : Page().GetStrokeLayer().ItemsFromIds({place.id})) {
            stroke->SetPointTransform(std::exchange(place.transform, stroke->PointTransform()));
            if (!_scale)
                continue;
            InkDrawingAttributes attributes = stroke->Attributes();
            std::swap(attributes.size, place.nib);
            stroke->SetAttributes(attributes);
        }
    }
}

MovePageStep::MovePageStep(Sheet& source, Sheet& destination, Keys keys, double offset)
    : Step({&source, &destination}), _keys(std::move(keys)), _offset(offset)
{}

void MovePageStep::Apply(Direction direction)
{
    if (direction == Direction::Undo)
        _keys = Page(1).MoveKeysTo(Page(0), _keys, -_offset);
    else
        _keys = Page(0).MoveKeysTo(Page(1), _keys, _offset);
}

} // namespace pavilune
