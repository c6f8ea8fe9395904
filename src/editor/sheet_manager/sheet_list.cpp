/*
 * Keeps one vector of pages as the authority on the note's order, and derives each page's number,
 * position and title box from it. Insert, Remove and ReorderSheets change the vector first, then
 * let Arrange renumber and place the pages, and only then emit, so that listeners find the list
 * consistent. Commands for all pages walk the snapshot that Sheets returns, whereas plain queries
 * walk the vector itself.
 */
#include "editor/sheet_manager/sheet_list.h"

#include "data/notes/file_collection.h"
#include "editor/sheet_manager/title.h"
#include "platform/error.h"
#include "setting/settings.h"
#include "sheet/history/history.h"
#include "sheet/selection/selection.h"
#include "sheet/sheet.h"

#include <QGraphicsScene>

#include <algorithm>

namespace pavilune::editor {

namespace {

constexpr int MinNumPages = 2;

} // namespace

SheetList::SheetList(QGraphicsScene& scene) : _scene(scene), _pageSize(SettingsCurrent::PageSize()) {}

// The pages are destroyed after this body, with the members. They are silenced first, so that no
// signal of theirs reaches a list that is being taken down.
SheetList::~SheetList()
{
    for (const auto& sheet : _sheets)
        sheet->blockSignals(true);
}

std::vector<Sheet*> SheetList::Sheets() const
{
    std::vector<Sheet*> sheets(_sheets.size());
    std::ranges::transform(_sheets, sheets.begin(), [](const auto& sheet) { return sheet.get(); });
    return sheets;
}

// The empty case must be tested first: std::clamp needs its lower bound not above its upper, and
// here that would be 0 and -1. With three pages, index 7 gives the page at 2, and index -1 the
// page at 0.
Sheet* SheetList::Get(int index) const
{
    return _sheets.empty() ? nullptr : _sheets[std::clamp(index, 0, GetCount() - 1)].get();
}

std::vector<Sheet*> SheetList::Get(const std::vector<int>& indexes) const
{
    std::vector<Sheet*> sheets;
    for (const int index : indexes) {
        // Checked here because Get(int) would quietly return the nearest page instead. The message
        // counts from one, so index 4 is reported as page 5.
        if (index < 0 || index >= GetCount())
            throw Error(QString("The note has no page %1.").arg(index + 1));
        sheets.push_back(Get(index));
    }
    return sheets;
}

int SheetList::ShiftIfLastIndex(int index) const
{
    // Only the upper end is limited: with three pages, 4 becomes 2. An empty list gives -1.
    return std::min(index, GetCount() - 1);
}

Sheet* SheetList::GetFirstSelected() const
{
    const auto found = std::ranges::find_if(_sheets, &Sheet::IsSelectedSheet);
    return found == _sheets.end() ? nullptr : found->get();
}

QSizeF SheetList::GetStackSize() const
{
    return {_pageSize.width(), _pageSize.height() * GetCount()};
}

bool SheetList::IsUpToDate() const
{
    // True for an empty list as well, as is IsEmpty, since all_of finds nothing that contradicts
    // it.
    return std::ranges::all_of(_sheets, [](const auto& sheet) { return sheet->GetStatus().IsUpToDate(); });
}

bool SheetList::IsEmpty() const
{
    return std::ranges::all_of(_sheets, &Sheet::IsEmpty);
}

int SheetList::GetSelectedInkCount() const
{
    int count = 0;
    for (const auto& sheet : _sheets)
        count += static_cast<int>(sheet->GetSelectedStrokes().size());
    return count;
}

int SheetList::GetSelectedEntityCount() const
{
    int count = 0;
    for (const auto& sheet : _sheets)
        count += sheet->CountSelected();
    return count;
}

// The loops below walk a copy of the list, since a page's signal may have a page appended.

void SheetList::SetCurrentMode(Modes mode)
{
    for (Sheet* sheet : Sheets())
        sheet->SetMode(mode);
}

void SheetList::OverrideCurrentMode(Modes mode)
{
    for (Sheet* sheet : Sheets())
        sheet->OverrideCurrentMode(mode);
}

void SheetList::RestoreOverriddenMode()
{
    std::ranges::for_each(Sheets(), &Sheet::RestoreOverriddenMode);
}

void SheetList::TouchEnableInit()
{
    std::ranges::for_each(Sheets(), &Sheet::TouchEnableInit);
}

void SheetList::UnselectAll()
{
    std::ranges::for_each(Sheets(), &Sheet::UnselectAll);
}

void SheetList::SelectionMoving(QPointF translation)
{
    const QPointF kept = KeptOnPaper(translation);
    for (Sheet* sheet : Sheets())
        sheet->GetSelection().Moving(kept);
}

void SheetList::SelectionMove(QPointF translation)
{
    // Worked out once, before any page has moved its part, so that all pages move by the same
    // distance.
    const QPointF kept = KeptOnPaper(translation);
    // Lives until the method returns, and so spans the moves on all pages.
    const History::Group oneStep;
    for (Sheet* sheet : Sheets())
        sheet->GetSelection().Move(kept);
}

void SheetList::RaiseSelections(double down)
{
    for (Sheet* sheet : Sheets())
        sheet->GetSelection().Raise(down);
}

// One page can answer for all, since Insert has joined every page's selection to the group of the
// whole list. With nothing selected, the translation passes unchanged.
QPointF SheetList::KeptOnPaper(QPointF translation) const
{
    const Sheet* first = GetFirstSelected();
    if (!first)
        return translation;
    const Selection& selection = first->GetSelection();
    return selection.KeptOnPaper(selection.GroupBoundingRectangle(), translation);
}

void SheetList::Invalidate()
{
    for (Sheet* sheet : Sheets())
        sheet->GetStatus().Invalidate();
}

void SheetList::RefreshAllSheets()
{
    for (Sheet* sheet : Sheets())
        emit PageUpdated(sheet);
}

void SheetList::SetPageSize(QSizeF size)
{
    if (size == _pageSize)
        return;
    // Must be set before Arrange, which takes the distance between pages from it.
    _pageSize = size;
    for (Sheet* sheet : Sheets())
        sheet->SetPageSize(size);
    Arrange();
    emit Rearranged();
}

void SheetList::InvalidateFirstSheet()
{
    if (Sheet* first = Get(0))
        first->GetStatus().Invalidate();
}

void SheetList::ApplySettings()
{
    if (_title)
        _title->setVisible(Settings::TitleBox());
}

// An index equal to the count appends. Inserting at 1 into three pages renumbers positions 1 to 3
// and leaves page 0 and the title box alone.
Sheet* SheetList::Insert(int index, const StorageFile& file)
{
    Q_ASSERT(index >= 0 && index <= GetCount());
    Sheet* sheet = _sheets.insert(_sheets.begin() + index, std::make_unique<Sheet>(_pageSize))->get();
    sheet->SetFile(file);
    sheet->GetStatus().SetSavedIndex(index);
    sheet->GetSelection().JoinGroup([this] { return Sheets(); });
    _scene.addItem(sheet);
    Arrange(index);
    // Connected only now, so that status changes made while this page is set up are not passed on
    // as StatusChanged.
    connect(&sheet->GetStatus(), &Status::Changed, this, &SheetList::StatusChanged);
    emit PageCreated(sheet);
    emit PageAdded(sheet);
    emit Rearranged();
    return sheet;
}

void SheetList::AddMinNumPages()
{
    while (GetCount() < MinNumPages)
        Insert(GetCount());
}

// A removed page leaves a null in its slot until the loop is over, so the indexes reported are the
// old positions: taking the second and fourth of five pages gives 1 and 3. The refill comes after
// PagesRemoved, so listeners see it as separate additions.
void SheetList::Remove(const std::vector<Sheet*>& sheets)
{
    // They are destroyed last, when the list is whole again.
    std::vector<std::unique_ptr<Sheet>> removed;
    std::vector<int> indexes;
    for (int index = 0; index < GetCount(); ++index) {
        if (std::ranges::find(sheets, _sheets[index].get()) == sheets.end())
            continue;
        _sheets[index]->blockSignals(true);
        removed.push_back(std::move(_sheets[index]));
        indexes.push_back(index);
    }
    std::erase(_sheets, nullptr);
    Arrange();
    emit PagesRemoved(indexes);
    emit Rearranged();
    AddMinNumPages();
}

void SheetList::ReorderSheets(const std::vector<Sheet*>& order)
{
    // Sorts by place in `order`, then by the old number. For pages A, B, C, D and the order C, A,
    // both B and D get the place 2, and their old numbers 1 and 3 decide: C, A, B, D. The numbers
    // must stay untouched until the sort is done, so Arrange follows it.
    std::ranges::sort(_sheets, {}, [&order](const auto& sheet) {
        return std::pair(std::ranges::find(order, sheet.get()) - order.begin(), sheet->SaveIndex());
    });
    Arrange();
    emit Rearranged();
}

void SheetList::Clear()
{
    // The member is empty before the loop starts, and the old pages live in a temporary that ends
    // with the loop. They are therefore gone when Cleared is emitted.
    for (const auto& sheet : std::exchange(_sheets, {}))
        sheet->blockSignals(true);
    emit Cleared();
    emit Rearranged();
    emit StatusChanged();
}

void SheetList::CopyFilesToSheets(const FileCollection& files)
{
    for (int index = 0; index < GetCount(); ++index) {
        _sheets[index]->SetFile(files.GetFile(index));
        _sheets[index]->GetStatus().SetSavedIndex(index);
    }
    emit StatusChanged();
}

void SheetList::Arrange(int first)
{
    for (int index = first; index < GetCount(); ++index) {
        _sheets[index]->SetSaveIndex(index);
        _sheets[index]->setPos(0, index * _pageSize.height());
    }
    // The title box can need a new place only if position 0 was arranged again, so adding pages
    // further down skips this.
    if (first == 0 && !_sheets.empty())
        PlaceTitle();
}

void SheetList::PlaceTitle()
{
    // The pointer turns null if the box has been destroyed, and then a new one is made.
    if (!_title)
        _title = new Title;
    _title->SetPageWidth(_pageSize.width());
    Get(0)->AddTitle(_title);
    ApplySettings();

    // Tells a change of first page from a fresh start. Remove keeps its pages alive during
    // Arrange, so the old first page is still known here and its successor is marked as changed.
    // After Clear the pointer is null, and the first page of the next note is not marked.
    const bool hadAnother = _titledSheet && _titledSheet != Get(0);
    _titledSheet = Get(0);
    if (hadAnother)
        InvalidateFirstSheet();
}

} // namespace pavilune::editor
