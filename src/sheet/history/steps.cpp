/*
 * Carries out the steps of the history in both directions. A ReplaceStep sends one set of items to
 * the buffers and fetches the other from them, by id. A PlaceStep swaps the places it keeps with
 * the present ones, so the same swap serves undo and redo. A MovePageStep hands items to the other
 * page and back. A run leaves in the step what the opposite run needs, so the two directions must
 * alternate, as the history's stacks make them do.
 */
#include "sheet/history/steps.h"

#include "entities/ink/look_up.h"
#include "entities/text/text.h"
#include "setting/settings_current.h"
#include "sheet/sheet.h"

#include <algorithm>
#include <utility>

namespace pavilune {

namespace {

/// Empty for all but a text box.
QString TextOf(const Entity& entity)
{
    const auto* text = dynamic_cast<const Text*>(&entity);
    return text ? text->GetValue() : QString();
}

} // namespace

bool Step::HasItsPages() const
{
    return std::ranges::none_of(_pages, &QPointer<Sheet>::isNull);
}

bool Step::IsOn(const Sheet& sheet) const
{
    return std::ranges::find(_pages, &sheet) != _pages.end();
}

Sheet& Step::Page(std::size_t index) const
{
    return *_pages[index];
}

ReplaceStep::ReplaceStep(Sheet& sheet, InkStrokeContainer& buffer, Keys before, Keys after, Cause cause)
    : Step({&sheet}),
      _buffer(buffer),
      _before(std::move(before)),
      _after(std::move(after)),
      _cause(cause),
      _paper(SettingsCurrent::Paper().backgroundColor)
{}

bool ReplaceStep::IsAdditionOf(const Sheet& sheet, const Keys& keys) const
{
    // The ids must also stand in the same order, since Keys compares its lists element by element.
    return Pages().front() == &sheet && _before.IsEmpty() && _after == keys;
}

bool ReplaceStep::CanMerge(const Sheet& sheet) const
{
    return Pages().front() == &sheet && _cause == Cause::PointEraser && _before.shapes.empty();
}

void ReplaceStep::Merge(const ReplaceStep& next)
{
    // A piece of an earlier cut was not there before the run and is not there after it.
    // It is looked up, since it has another id once it has been to another page and back.
    const InkStrokeList passing = LookUp::ItemsFromIds(_buffer, _after.strokes);
    // Say the run so far turned stroke 1 into 2 and 3, and this cut turned 3 into 4. Piece 3 is in
    // the buffer by now, so it counts as passing: _before stays at 1, and _after goes from 2, 3 to
    // 2, 4. A stroke that the run had not touched is added to _before.
    for (const InkStrokeId id : next._before.strokes) {
        if (std::ranges::find(passing, id, &InkStroke::Id) == passing.end())
            _before.strokes.push_back(id);
        std::erase(_after.strokes, id);
    }
    _buffer.RemoveStrokes(passing);

    // CanMerge lets no step through that already has shapes here, so the assignment overwrites
    // nothing.
    _before.shapes = next._before.shapes;
    _after.strokes.insert(_after.strokes.end(), next._after.strokes.begin(), next._after.strokes.end());
}

void ReplaceStep::Run(Direction direction)
{
    ToBuffer(direction == Direction::Undo ? _after : _before);
    const Keys& returning = direction == Direction::Undo ? _before : _after;
    FromBuffer(returning);
    const QColor paper = SettingsCurrent::Paper().backgroundColor;
    // The exchange notes today's paper for the items that have just left, and yields the one that
    // the returning items were last shown on. The rgba values are compared because QColor's own
    // comparison also tells colour models apart.
    if (const QColor before = std::exchange(_paper, paper); before.rgba() != paper.rgba())
        Page().ShowOn(returning, before, paper);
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
        _entities.push_back({entity, entity->Geometry(), TextOf(*entity)});
}

PlaceStep::PlaceStep(Sheet& sheet, const EntityPtr& entity, const EntityGeometry& before)
    : Step({&sheet}), _entities{{entity, before, TextOf(*entity)}}
{}

void PlaceStep::Run(Direction direction)
{
    SwapStrokes();
    for (EntityPlace& place : _entities) {
        const EntityPtr entity = place.entity.lock();
        if (!entity)
            continue;
        // Taken before Scale, which may alter it. The exact geometry is put back afterwards, so
        // rounding in Scale does not stay in it.
        const EntityGeometry present = entity->Geometry();
        const QString held = std::exchange(place.text, TextOf(*entity));
        if (_scale)
            entity->Scale(direction == Direction::Undo ? _scale->Inverse() : *_scale);
        entity->Geometry() = std::exchange(place.geometry, present);
        entity->UpdatePoints();
        // The text has changed since that geometry was noted, so its height may no longer fit.
        // Both strings are empty for other entities, so only a Text gets to the cast.
        if (TextOf(*entity) != held)
            static_cast<Text&>(*entity).SetActualHeight();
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

void MovePageStep::Run(Direction direction)
{
    // The keys are replaced by those returned, since a stroke may have another id on the page it
    // arrives on. The next run must look for that one.
    if (direction == Direction::Undo)
        _keys = Page(1).MoveKeysTo(Page(0), _keys, -_offset);
    else
        _keys = Page(0).MoveKeysTo(Page(1), _keys, _offset);
}

} // namespace pavilune
