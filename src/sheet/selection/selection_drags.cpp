#include "sheet/selection/selection_drags.h"

#include "base/geometry/point_helper.h"
#include "entities/text/text.h"
#include "entities/vertex.h"
#include "sheet/history/history.h"
#include "sheet/input/editor_scroll_viewer.h"
#include "sheet/selection/selection.h"
#include "sheet/sheet.h"

#include <QScopeGuard>

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>

namespace pavilune {
namespace {

constexpr double LargestScale = 100;
/// Files keep whole units, so a side that a drag made any shorter could vanish when the page is saved.
constexpr double ShortestKeptSide = 2;

/// How far a tap may stray, in screen pixels.
double Tremor(PointerDevice device)
{
    constexpr double OfPen = 3;
    constexpr double OfFinger = 8;
    if (device == PointerDevice::Mouse)
        return 0;
    return device == PointerDevice::Pen ? OfPen : OfFinger;
}

/// Those of the rectangle and, for a cropped picture, of its window: what files keep.
std::array<double, 4> SidesOf(const EntityGeometry& geometry)
{
    const QSizeF source = geometry.GetSourceRectangle().size();
    const QSizeF window = geometry.IsCropped() ? geometry.clipRectangle.size() : source;
    return {source.width(), source.height(), std::abs(window.width()), std::abs(window.height())};
}

/// Whether a side that could be kept before can no longer be kept.
bool LosesASide(const EntityGeometry& before, const EntityGeometry& after)
{
    const std::array<double, 4> was = SidesOf(before);
    const std::array<double, 4> is = SidesOf(after);
    for (std::size_t side = 0; side < was.size(); ++side) {
        if (was[side] >= ShortestKeptSide && is[side] < ShortestKeptSide)
            return true;
    }
    return false;
}

/// Files keep no fractions of a degree, and a page is to look the same when it is opened again.
double WholeDegrees(double angle)
{
    return std::round(angle);
}

} // namespace

SelectionDrag::SelectionDrag(Sheet& sheet, const PointerEvent& press) : _sheet(sheet), _press(press)
{
    EditorScrollViewer::DisableScroll();
}

SelectionDrag::~SelectionDrag()
{
    EditorScrollViewer::EnableScroll();
}

void SelectionDrag::Move(const PointerEvent& event)
{
    _hasStarted = _hasStarted || PointHelper::Distance(event.viewPosition, _press.viewPosition) > Tremor(event.device);
    if (_hasStarted)
        Follow(event.position - _press.position);
}

void SelectionDrag::Release(const PointerEvent& event)
{
    Move(event);
    Commit(event);
}

void MoveDrag::Follow(QPointF delta)
{
    // Files keep no fractions. The hair keeps a whole way that the zoom has rounded down from losing a unit.
    constexpr double Hair = 1e-6;
    const auto whole = [](double way) { return static_cast<int>(way + std::copysign(Hair, way)); };
    const QPoint translation(whole(delta.x()), whole(delta.y()));
    if (std::exchange(_translation, translation) != translation)
        emit Page().SelectionMoving(translation);
}

void MoveDrag::Commit(const PointerEvent& release)
{
    emit Page().SelectionMoved(_translation);
    if (_translation.isNull() && release.phase == PointerPhase::Release)
        Page().GetTextLayer().FocusByPoint(release.position);
}

void MoveDrag::Abandon()
{
    emit Page().SelectionMoved({});
}

EntityDrag::EntityDrag(Sheet& sheet, const PointerEvent& press, const Adorner& handle, EntityPtr entity)
    : SelectionDrag(sheet, press), _handle(handle), _entity(std::move(entity)), _before(_entity->Geometry())
{}

void EntityDrag::Follow(QPointF delta)
{
    // Every move starts from the geometry at the press, so that a corner may pass the opposite one.
    EntityGeometry& geometry = _entity->Geometry();
    const EntityGeometry last = std::exchange(geometry, _before);
    if (_handle.IsRotate()) {
        geometry.SetRotateAngleByPoint(_handle.anchor + delta);
        geometry.rotateAngle = WholeDegrees(geometry.rotateAngle);
    } else if (!delta.isNull()) {
        Reshape(delta);
        // What the entity refuses leaves it as it was last shown.
        if (geometry == _before || geometry.IsEmpty() || LosesASide(_before, geometry))
            geometry = last;
    }
    // So does a turn or a size that would take it further off the paper, where it would be neither seen nor saved
    // in the page's picture.
    if (Page().GetSelection().LeavesPaper(_before.GetAlignedBoundingRectangle(),
                                          geometry.GetAlignedBoundingRectangle()))
        geometry = last;
    _entity->UpdatePoints();
    Page().GetSelection().Preview({});
}

void EntityDrag::Reshape(QPointF delta)
{
    if (_handle.IsCrop())
        return _entity->Geometry().Clip(delta, _handle.index);
    // The whole of a cropped picture has to grow by more than its window does.
    const double whole = _before.IsCropped() ? _before.GetSourceRectangle().width() / _before.clipRectangle.width() : 1;
    _entity->MoveResizing(delta * whole, _handle.index);
}

void EntityDrag::Commit(const PointerEvent&)
{
    Page().GetSelection().ResetAllTransformation();
    if (_entity->Geometry() == _before)
        return;
    if (auto* text = dynamic_cast<Text*>(_entity.get()))
        text->SetActualHeight();
    History::ExecuteReshape(Page(), _entity, _before);
    emit Page().SelectionReshaped();
}

void EntityDrag::Abandon()
{
    Page().GetSelection().ResetAllTransformation();
    if (std::exchange(_entity->Geometry(), _before) != _before)
        _entity->UpdatePoints();
}

void EntityDrag::AsAtThePress(const std::function<void()>& look) const
{
    // The element is not brought in line, so it goes on showing the drag. The release reshapes the entity once more,
    // which leaves a page that was saved meanwhile changed.
    EntityGeometry& geometry = _entity->Geometry();
    const QScopeGuard back([&geometry, shown = std::exchange(geometry, _before)] { geometry = shown; });
    look();
}

GroupDrag::GroupDrag(Sheet& sheet, const PointerEvent& press, const Adorner& handle)
    : SelectionDrag(sheet, press), _handle(handle), _group(sheet.GetSelection().GroupBoundingRectangle())
{
    std::ranges::copy(sheet.GetSelection().SelectedPages(), std::back_inserter(_pages));
}

EntityTransform GroupDrag::On(const Sheet& page, EntityTransform transform) const
{
    const QPointF shift = page.GetSelection().OffsetOf(Page());
    std::visit([shift](auto& kind) { kind.center += shift; }, transform);
    return transform;
}

void GroupDrag::Follow(QPointF delta)
{
    if (_handle.IsRotate()) {
        const RotateTransform turn{
            WholeDegrees(TransformHelper::ComputeRotationFromPoint(_group, _handle.anchor + delta)), _group.center()};
        // A turn is held to the paper as a size is.
        if (!Page().GetSelection().LeavesPaper(_group, turn.Matrix().mapRect(_group)))
            _transform = turn;
    } else if (const auto scale = ScaleBy(delta))
        _transform = scale;
    if (!_transform)
        return;
    for (const QPointer<Sheet>& page : _pages) {
        if (page)
            page->GetSelection().Preview(MatrixOf(On(*page, *_transform)));
    }
}

std::optional<EntityTransform> GroupDrag::ScaleBy(QPointF delta) const
{
    const double factor = 1 + (Vertex::IsLeft(_handle.index) ? -delta.x() : delta.x()) / _group.width();
    if (factor > LargestScale)
        return std::nullopt;
    const auto scale =
        TransformHelper::GetScaleTransform(_group, Vertex::GetOppositeCorner(_group, _handle.index), factor);
    const auto shrinksAway = [&scale](const EntityPtr& entity) {
        EntityGeometry scaled = entity->Geometry();
        scaled.TransformBoundingRectangle(scale->Matrix());
        return LosesASide(entity->Geometry(), scaled);
    };
    if (!scale || Page().GetSelection().LeavesPaper(_group, scale->Matrix().mapRect(_group)))
        return std::nullopt;
    for (const QPointer<Sheet>& page : _pages) {
        if (page && std::ranges::any_of(page->GetSelectedEntities(), shrinksAway))
            return std::nullopt;
    }
    return scale;
}

void GroupDrag::Commit(const PointerEvent&)
{
    Abandon();
    if (!_transform || MatrixOf(*_transform).isIdentity())
        return;
    {
        const History::Group oneStep;
        for (const QPointer<Sheet>& page : _pages) {
            if (page)
                History::ExecuteTransform(*page, On(*page, *_transform));
        }
    }
    emit Page().SelectionReshaped();
}

void GroupDrag::Abandon()
{
    for (const QPointer<Sheet>& page : _pages) {
        if (page)
            page->GetSelection().ResetAllTransformation();
    }
}

} // namespace pavilune
