#include "editor/sheet_manager/overflow.h"

#include "editor/sheet_manager/cacher.h"
#include "editor/sheet_manager/sheet_list.h"
#include "sheet/history/history.h"
#include "sheet/sheet.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace pavilune::editor::Overflow {
namespace {

/// Selected items on their way from one page to another.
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

std::vector<Transfer> FindTransfers(const SheetList& list)
{
    std::vector<Transfer> transfers;
    for (Sheet* sheet : list.Sheets()) {
        std::map<int, Transfer> byOffset;
        for (const InkStrokePtr& stroke : sheet->GetSelectedStrokes())
            byOffset[PagesAway(*sheet, stroke->BoundingRect().center().y())].strokes.push_back(stroke);
        for (const EntityPtr& entity : sheet->GetSelectedEntities())
            byOffset[PagesAway(*sheet, entity->Geometry().GetBoundingRectangle().center().y())].entities.push_back(
                entity);

        for (const auto& [offset, items] : byOffset) {
            if (Sheet* destination = Neighbour(*sheet, offset, list))
                transfers.push_back({sheet, destination, items.strokes, items.entities});
        }
    }
    return transfers;
}

void Move(const Transfer& transfer)
{
    Sheet& source = *transfer.source;
    Sheet& destination = *transfer.destination;
    const double offset = -Distance(source, destination);
    if (!destination.CanSelect())
        destination.OverrideCurrentMode(Modes::Selecting);
    const Keys arrived = source.MoveKeysTo(destination, Keys::Of(transfer.strokes, transfer.entities), offset);
    destination.SelectKeys(arrived);
    History::ExecuteMovePage(source, destination, arrived, offset);
}

} // namespace

Task<> ProcessOverflowAsync(QPointer<SheetList> list, Cacher* cacher)
{
    std::vector<QPointer<Sheet>> cached;
    for (const Transfer& transfer : FindTransfers(*list)) {
        if (transfer.destination->IsCached())
            cached.emplace_back(transfer.destination);
    }
    for (const QPointer<Sheet>& sheet : cached) {
        co_await cacher->RestoreAsync(sheet);
        if (!list)
            co_return;
    }
    // They are found again, since the user may have gone on meanwhile.
    ProcessOverflow(*list);
}

void ProcessOverflow(const SheetList& list)
{
    const std::vector<Transfer> transfers = FindTransfers(list);
    std::ranges::for_each(transfers, Move);
    if (!transfers.empty())
        emit transfers.back().destination->SelectionChanged();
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
