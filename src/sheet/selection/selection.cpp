/*
 * Manages one page's selection, which may be part of a selection over a group of pages. The
 * queries about the group bring the other pages' items into this page's points with OffsetOf,
 * while selecting, previewing and moving act on this page alone. During a drag, Moving shows a
 * transform and raises the page; Move clears both before it changes the content. The layer with
 * the frame is made when first needed, and Update refreshes those of the group together.
 */
#include "sheet/selection/selection.h"

#include "base/geometry/rect_helper.h"
#include "base/geometry/tap_helper.h"
#include "sheet/history/history.h"
#include "sheet/selection/selection_drags.h"
#include "sheet/selection/selection_layer.h"
#include "sheet/sheet.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace pavilune {
namespace {

/// The z-value of a page whose selection is being dragged.
constexpr double RaisedLevel = 1;
/// Small enough to keep every page of a note near that level.
constexpr double LevelPerPage = 1e-6;

} // namespace

Selection::Selection(Sheet& sheet) : _sheet(sheet) {}

Selection::~Selection()
{
    delete _layer;
}

std::vector<Sheet*> Selection::GroupPages() const
{
    // Without a group function the list is empty, and Pages falls back on this page.
    return _group ? _group() : std::vector<Sheet*>();
}

std::vector<Sheet*> Selection::Pages() const
{
    std::vector<Sheet*> pages = GroupPages();
    // So does a page on its way out of the note.
    if (std::ranges::find(pages, &_sheet) == pages.end())
        pages = {&_sheet};
    return pages;
}

std::vector<Sheet*> Selection::SelectedPages() const
{
    std::vector<Sheet*> pages = Pages();
    std::erase_if(pages, [](const Sheet* page) { return !page->IsSelectedSheet(); });
    return pages;
}

QRectF Selection::GroupBoundingRectangle() const
{
    QRectF group;
    for (const Sheet* page : SelectedPages())
        group = RectHelper::Union(group, page->GetSelectedBoundingRectangle().translated(OffsetOf(*page)));
    return group;
}

std::vector<QRectF> Selection::HandleAreasInScene() const
{
    std::vector<QRectF> areas;
    for (Sheet* page : SelectedPages()) {
        const SelectionLayer* layer = page->GetSelection().GetSelectionLayer();
        if (!layer)
            continue;
        for (const QRectF& area : layer->GetAdorners().HandleAreas())
            areas.push_back(layer->mapRectToScene(area));
    }
    return areas;
}

QPointF Selection::OffsetOf(const Sheet& page) const
{
    // Where the other page's origin lies in this page's points; for this page itself that is zero.
    return _sheet.mapFromItem(&page, QPointF());
}

InkStrokeList Selection::CopySelectedStrokes() const
{
    InkStrokeList copies;
    for (const Sheet* page : SelectedPages()) {
        const QPointF offset = OffsetOf(*page);
        for (const InkStrokePtr& stroke : page->GetSelectedStrokes()) {
            const InkStrokePtr& copy = copies.emplace_back(stroke->Clone());
            // The offset comes after the stroke's own transform, so it counts in page points. It
            // is set on the clone, and the page's stroke stays as it is.
            copy->SetPointTransform(copy->PointTransform() * QTransform::fromTranslate(offset.x(), offset.y()));
        }
    }
    return copies;
}

EntityList Selection::CopySelectedEntities() const
{
    EntityList copies;
    for (const Sheet* page : SelectedPages()) {
        for (const EntityPtr& entity : page->GetSelectedEntities())
            copies.emplace_back(entity->Clone())->Move(OffsetOf(*page));
    }
    return copies;
}

QRectF Selection::Paper() const
{
    // Starts with this page, which the group may not contain. Uniting rectangles gives the box
    // around them, so the space between two pages counts as paper.
    QRectF paper(QPointF(), _sheet.GetPageSize());
    for (const Sheet* page : GroupPages())
        paper |= QRectF(OffsetOf(*page), page->GetPageSize());
    return paper;
}

QPointF Selection::KeptOnPaper(const QRectF& rect, QPointF translation) const
{
    const QRectF paper = Paper();
    // `back` and `on` are the ways to the two edges.
    const auto keep = [](double way, double back, double on) {
        // Rounding towards zero gives whole limits that stay on the paper: with the left at 30.4
        // on paper that starts at 0, the way back is at most 30. Zero is always allowed, so a
        // rectangle that overhangs already is not pulled back, and the bounds stay in order for
        // std::clamp.
        return std::clamp(way, std::min(0.0, std::ceil(back)), std::max(0.0, std::floor(on)));
    };
    return {keep(translation.x(), paper.left() - rect.left(), paper.right() - rect.right()),
            keep(translation.y(), paper.top() - rect.top(), paper.bottom() - rect.bottom())};
}

bool Selection::LeavesPaper(const QRectF& before, const QRectF& after) const
{
    const QRectF paper = Paper();
    const auto beyond = [&paper](const QRectF& rect) {
        return std::array{paper.left() - rect.left(), paper.top() - rect.top(), rect.right() - paper.right(),
                          rect.bottom() - paper.bottom()};
    };
    const auto was = beyond(before);
    const auto is = beyond(after);
    for (std::size_t side = 0; side < was.size(); ++side) {
        // An overhang that was there before may stay or shrink. One of 5 may become 4, but 6
        // counts as leaving, as does any overhang on a side that had none.
        if (is[side] > std::max(was[side], 0.0))
            return true;
    }
    return false;
}

void Selection::SelectWithLasso(const QPolygonF& lasso)
{
    const bool foundNothing = RectHelper::IsEmpty(_sheet.SelectWithPolyline(lasso));
    // The margin lets a selection without height or width be met too.
    const QRectF selected = _sheet.GetSelectedBoundingRectangle().adjusted(-1, -1, 1, 1);
    // A lasso that found nothing unselects only if its bounding box also misses what is selected.
    if (foundNothing && !lasso.boundingRect().intersects(selected))
        _sheet.UnselectAll();
    emit _sheet.SelectionChanged();
}

void Selection::SelectWithTap(QPointF point, double zoom)
{
    emit _sheet.SelectionClear();
    // Divided by the zoom, the reach is the same distance on the screen at any zoom.
    _sheet.SelectWithPoint(point, TapHelper::Reach / zoom);
    emit _sheet.SelectionChanged();
}

void Selection::SelectFromPointDown(QPointF point)
{
    const QSizeF page = _sheet.GetPageSize();
    // The rectangle runs on to twice the page's height, so it also covers what hangs over the
    // bottom edge. Unlike the lasso and the tap, this emits no signal itself.
    _sheet.SelectWithPolyline(QRectF(QPointF(0, point.y()), QPointF(page.width(), 2 * page.height())));
}

void Selection::Moving(QPointF translation)
{
    if (!_sheet.IsSelectedSheet())
        return;
    // Must come before Raise, since Preview sets the plain raised level and would wipe out the
    // page's own.
    Preview(QTransform::fromTranslate(translation.x(), translation.y()));
    Raise(translation.y());
}

// On the way down, page 2 gets 1 - 2e-6 and page 3 gets 1 - 3e-6, so page 2 lies over page 3. On
// the way up the signs turn, and page 3 lies over page 2.
void Selection::Raise(double down)
{
    if (!_sheet.IsSelectedSheet())
        return;
    // When several pages move their selections, each must lie over the one that it is moving onto.
    _sheet.setZValue(RaisedLevel + _sheet.SaveIndex() * (down > 0 ? -LevelPerPage : LevelPerPage));
}

void Selection::Preview(const QTransform& transform)
{
    // Transforms the items on the screen only. The layer gets the same transform, so that the
    // frame follows them.
    _sheet.SelectedItems().setTransform(transform);
    _sheet.setZValue(RaisedLevel);
    if (_layer)
        _layer->SetPreview(transform);
}

void Selection::Move(QPointF translation)
{
    // The preview goes first, or it would be added to the real move on the screen. A zero
    // translation still clears it, but reaches neither the history nor the content.
    ResetAllTransformation();
    if (translation.isNull())
        return;
    History::ExecuteMove(_sheet);
    _sheet.MoveSelected(translation);
}

void Selection::ResetAllTransformation()
{
    Preview({});
    // Must follow Preview, which raises the page even for the identity.
    _sheet.setZValue(0);
}

SelectionLayer* Selection::GetSelectionLayer()
{
    // Null until the page is in a scene, so callers have to check the result.
    if (!_layer && _sheet.scene())
        _layer = new SelectionLayer(_sheet);
    return _layer;
}

void Selection::CancelDrag()
{
    if (_layer)
        _layer->CancelDrag();
}

void Selection::AsLetGo(const std::function<void()>& look) const
{
    // During a drag the call goes through the drag's AsAtThePress; without a layer or a drag,
    // `look` runs directly.
    if (const SelectionDrag* drag = _layer ? _layer->GetDrag() : nullptr)
        drag->AsAtThePress(look);
    else
        look();
}

void Selection::Update()
{
    // A page with nothing selected gets no new layer, but one that it has already is still
    // updated, to let go of its old frame.
    SelectionLayer* layer = _sheet.IsSelectedSheet() ? GetSelectionLayer() : _layer.get();
    if (!layer)
        return;
    layer->Update();
    // The frame that another page shows for the group takes in this page's selection, or lets go of it.
    for (const Sheet* page : GroupPages()) {
        // Updates the other layer directly. Calling that page's Selection::Update would come back
        // here, and the two would call each other without end.
        if (page != &_sheet && page->GetSelection()._layer)
            page->GetSelection()._layer->Update();
    }
}

} // namespace pavilune
