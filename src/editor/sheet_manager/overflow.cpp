#include "editor/sheet_manager/overflow.h"

#include "base/geometry/rect_helper.h"
#include "editor/sheet_manager/cacher.h"
#include "editor/sheet_manager/sheet_list.h"
#include "entities/ink/stroke_splitter.h"
#include "sheet/history/history.h"
#include "sheet/sheet.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace pavilune::editor::Overflow {
namespace {

/// What a gesture has put down on one page.
struct Placed {
    Sheet* sheet = nullptr;
    Keys keys;
};

/// Whether what goes to another page arrives selected there.
enum class Arrival { Selected, Unselected };

/// Items on their way from one page to another.
struct Transfer {
    Sheet* source = nullptr;
    Sheet* destination = nullptr;
    InkStrokeList strokes;
    EntityList entities;
};

/// How many pages further down `y` of `sheet` lies. Both of a page's edges are its own.
int PagesAway(const Sheet& sheet, double y)
{
    const double height = sheet.GetPageSize().height();
    // Far beyond any note, and within an int.
    constexpr double Farthest = 1e6;
    return y == height ? 0 : static_cast<int>(std::clamp(std::floor(y / height), -Farthest, Farthest));
}

int GetIndexOffset(const Sheet& sheet)
{
    const QRectF selected = sheet.GetSelectedBoundingRectangle();
    const int below = PagesAway(sheet, selected.bottom());
    return below > 0 ? below : std::min(0, PagesAway(sheet, selected.top()));
}

/// Null for the page itself, and beyond the ends of the note.
Sheet* Neighbour(const Sheet& sheet, int offset, const SheetList& list)
{
    const int index = sheet.SaveIndex() + offset;
    return offset != 0 && index >= 0 && index < list.GetCount() ? list.Get(index) : nullptr;
}

double Distance(const Sheet& from, const Sheet& to)
{
    return (to.SaveIndex() - from.SaveIndex()) * from.GetPageSize().height();
}

std::vector<Placed> Selected(const SheetList& list)
{
    std::vector<Placed> placed;
    for (Sheet* sheet : list.Sheets()) {
        if (sheet->IsSelectedSheet())
            placed.push_back({sheet, Keys::Of(sheet->GetSelectedStrokes(), sheet->GetSelectedEntities())});
    }
    return placed;
}

/// The other pages of the note that `rect` of `sheet` reaches into.
std::vector<Sheet*> Reached(const Sheet& sheet, const QRectF& rect, const SheetList& list)
{
    std::vector<Sheet*> pages;
    const int first = std::max(PagesAway(sheet, rect.top()), -sheet.SaveIndex());
    const int last = std::min(PagesAway(sheet, rect.bottom()), list.GetCount() - 1 - sheet.SaveIndex());
    for (int offset = first; offset <= last; ++offset) {
        if (Sheet* page = Neighbour(sheet, offset, list))
            pages.push_back(page);
    }
    return pages;
}

std::vector<Sheet*> Reached(const Placed& placed, const SheetList& list)
{
    QRectF bounds;
    for (const InkStrokePtr& stroke : placed.sheet->GetStrokeLayer().ItemsFromIds(placed.keys.strokes))
        bounds = RectHelper::Union(bounds, stroke->BoundingRect());
    for (const EntityPtr& entity : placed.sheet->EntitiesFromKeys(placed.keys))
        bounds = RectHelper::Union(bounds, entity->Geometry().GetAlignedBoundingRectangle());
    return Reached(*placed.sheet, bounds, list);
}

/// Cuts the strokes that reach into another page at the edges, and puts the pieces in their place among the keys.
void CutAtEdges(Placed& placed, const SheetList& list, Arrival arrival)
{
    Sheet& sheet = *placed.sheet;
    InkStrokeList cut;
    InkStrokeList pieces;
    for (const InkStrokePtr& stroke : sheet.GetStrokeLayer().ItemsFromIds(placed.keys.strokes)) {
        if (Reached(sheet, stroke->BoundingRect(), list).empty())
            continue;
        const InkStrokeList rest = StrokeSplitter::CutAtRows(*stroke, sheet.GetPageSize().height());
        if (rest.empty())
            continue;
        cut.push_back(stroke);
        pieces.insert(pieces.end(), rest.begin(), rest.end());
    }
    if (cut.empty())
        return;
    History::ExecuteCut(sheet, cut, pieces);
    if (arrival == Arrival::Selected)
        sheet.SelectKeys(Keys::Of(pieces));
    std::erase_if(placed.keys.strokes,
                  [&cut](InkStrokeId id) { return std::ranges::find(cut, id, &InkStroke::Id) != cut.end(); });
    for (const InkStrokePtr& piece : pieces)
        placed.keys.strokes.push_back(piece->Id());
}

/// Each item goes by its centre; one beyond the first or the last page stays.
std::vector<Transfer> FindTransfers(const Placed& placed, const SheetList& list)
{
    Sheet& sheet = *placed.sheet;
    std::map<int, Transfer> byOffset;
    for (const InkStrokePtr& stroke : sheet.GetStrokeLayer().ItemsFromIds(placed.keys.strokes))
        byOffset[PagesAway(sheet, stroke->BoundingRect().center().y())].strokes.push_back(stroke);
    for (const EntityPtr& entity : sheet.EntitiesFromKeys(placed.keys))
        byOffset[PagesAway(sheet, entity->Geometry().GetBoundingRectangle().center().y())].entities.push_back(entity);

    std::vector<Transfer> transfers;
    for (const auto& [offset, items] : byOffset) {
        if (Sheet* destination = Neighbour(sheet, offset, list))
            transfers.push_back({&sheet, destination, items.strokes, items.entities});
    }
    return transfers;
}

/// Returns the keys of the items on their new page.
Keys Move(const Transfer& transfer, Arrival arrival)
{
    Sheet& source = *transfer.source;
    Sheet& destination = *transfer.destination;
    const double offset = -Distance(source, destination);
    if (arrival == Arrival::Selected && !destination.CanSelect())
        destination.OverrideCurrentMode(Modes::Selecting);
    const Keys arrived = source.MoveKeysTo(destination, Keys::Of(transfer.strokes, transfer.entities), offset);
    if (arrival == Arrival::Selected)
        destination.SelectKeys(arrived);
    History::ExecuteMovePage(source, destination, arrived, offset);
    return arrived;
}

/// Brings the entities that cross an edge of their page inside it, unless they are taller than it. True when it
/// moved any.
bool NudgeInside(const Placed& placed)
{
    Sheet& sheet = *placed.sheet;
    const double height = sheet.GetPageSize().height();
    bool nudged = false;
    for (const EntityPtr& entity : sheet.EntitiesFromKeys(placed.keys)) {
        const QRectF box = entity->Geometry().GetAlignedBoundingRectangle();
        // Files keep whole units, so the way is rounded away from the edge.
        const double down = box.height() > height   ? 0
                            : box.top() < 0         ? std::ceil(-box.top())
                            : box.bottom() > height ? std::floor(height - box.bottom())
                                                    : 0;
        if (down == 0)
            continue;
        const EntityGeometry before = entity->Geometry();
        entity->Move({0, down});
        History::ExecuteReshape(sheet, entity, before);
        nudged = true;
    }
    return nudged;
}

/// True when it changed anything.
bool Settle(std::vector<Placed> placed, const SheetList& list, Arrival arrival)
{
    const History::Sequel withTheGesture;
    std::vector<Placed> settled;
    bool changed = false;
    for (Placed& each : placed) {
        CutAtEdges(each, list, arrival);
        for (const Transfer& transfer : FindTransfers(each, list)) {
            settled.push_back({transfer.destination, Move(transfer, arrival)});
            changed = true;
        }
        // What has left it is no longer found there.
        settled.push_back(each);
    }
    for (const Placed& each : settled)
        changed = NudgeInside(each) || changed;
    return changed;
}

/// Restores the cached pages that `placed` reaches into. False when the note has gone meanwhile.
Task<bool> RestoreReachedAsync(QPointer<SheetList> list, Cacher* cacher, std::vector<Placed> placed)
{
    std::vector<QPointer<Sheet>> cached;
    for (const Placed& each : placed) {
        for (Sheet* page : Reached(each, *list)) {
            if (page->IsCached())
                cached.emplace_back(page);
        }
    }
    for (const QPointer<Sheet>& sheet : cached) {
        co_await cacher->RestoreAsync(sheet);
        if (!list)
            co_return false;
    }
    co_return true;
}

} // namespace

Task<> ProcessOverflowAsync(QPointer<SheetList> list, Cacher* cacher)
{
    // They are found again afterwards, since the user may have gone on meanwhile.
    if (co_await RestoreReachedAsync(list, cacher, Selected(*list)))
        ProcessOverflow(*list);
}

void ProcessOverflow(const SheetList& list)
{
    if (!Settle(Selected(list), list, Arrival::Selected))
        return;
    if (Sheet* first = list.GetFirstSelected())
        emit first->SelectionChanged();
}

Task<> ProcessPlacedAsync(QPointer<SheetList> list, Cacher* cacher, QPointer<Sheet> sheet, Keys keys)
{
    if (!sheet || !co_await RestoreReachedAsync(list, cacher, {{sheet, keys}}) || !sheet)
        co_return;
    Settle({{sheet, keys}}, *list, Arrival::Unselected);
}

Sheet* LastOverflow(const SheetList& list)
{
    const std::vector<Sheet*> sheets = list.Sheets();
    const auto last =
        std::find_if(sheets.rbegin(), sheets.rend(), [](Sheet* sheet) { return GetIndexOffset(*sheet) != 0; });
    return last == sheets.rend() ? nullptr : *last;
}

Sheet* GetDestination(const Sheet* sheet, const SheetList& list)
{
    return sheet ? Neighbour(*sheet, GetIndexOffset(*sheet), list) : nullptr;
}

bool OverlapContent(const Sheet* sheet, const Sheet* destination)
{
    return sheet && destination &&
           sheet->GetSelectedBoundingRectangle().intersects(
               destination->GetEntitiesBoundingRectangle().translated(0, Distance(*sheet, *destination)));
}

} // namespace pavilune::editor::Overflow
