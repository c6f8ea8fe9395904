/*
 * Joins the spacer's drag to the selection: the press selects what lies below it, the drag shows
 * that selection displaced, and the release moves it and finds pages for what sticks out. The
 * selection marks the moved content until the very end, so it is cleared last. Timed saves are
 * held back from the press until the content has settled. While the user is asked about an
 * overlap, a forced end of editing settles the content without waiting for the answer.
 */
#include "editor/sheet_manager/spacing_manager.h"

#include "editor/sheet_manager/cacher.h"
#include "editor/sheet_manager/overflow.h"
#include "editor/sheet_manager/page_operations.h"
#include "editor/sheet_manager/sheet_list.h"
#include "editor/sheet_manager/sheet_tools.h"
#include "editor/sheet_manager/spacer.h"
#include "platform/error.h"
#include "platform/view/page_view.h"
#include "services/message_service.h"
#include "setting/settings_current.h"
#include "sheet/selection/selection.h"
#include "sheet/sheet.h"

#include <QScopeGuard>

#include <algorithm>

namespace pavilune::editor {

SpacingManager::SpacingManager(PageView& view, SheetList& list, SheetTools& tools, Cacher& cacher,
                               PageOperations& operations)
    : _view(view), _list(list), _tools(tools), _cacher(cacher), _operations(operations), _spacer(new Spacer(view))
{
    // The spacer follows the mode alone, so leaving a spacing mode by any way also calls off a
    // running drag.
    connect(&tools, &SheetTools::ModeChanged, this, &SpacingManager::SetMode);
    connect(_spacer, &Spacer::Started, this, &SpacingManager::Start);
    connect(_spacer, &Spacer::Moved, this, &SpacingManager::Move);
    connect(_spacer, &Spacer::Cancelled, this, &SpacingManager::Cancel);
    connect(_spacer, &Spacer::Ended, this, [this](double distance) { Spawn(EndAsync(distance)); });
}

void SpacingManager::SetMode(Modes mode)
{
    if (IsSpacing(mode))
        _spacer->Enable();
    else
        _spacer->Disable();
}

void SpacingManager::Start(QPointF scenePosition)
{
    // Takes the pages as stacked without gaps from the scene's top: with a page height of 1000, a
    // press at 2500 falls on page 2.
    Sheet* sheet = _list.Get(static_cast<int>(scenePosition.y() / SettingsCurrent::PageSize().height()));
    if (!sheet)
        return;
    // Besides holding back timed saves, this tells SelectNextPageAsync that the drag still goes
    // on.
    _dragging.emplace();
    // Whatever was selected before would move along.
    _tools.ClearSelection();
    sheet->GetSelection().SelectFromPointDown(sheet->mapFromScene(scenePosition));
    // Only the two-page mode takes the following page along, and only if there is one.
    if (const int next = sheet->SaveIndex() + 1;
        _tools.GetCurrentMode() == Modes::TwoPagesSpacing && next < _list.GetCount())
        Spawn(SelectNextPageAsync(_list.Get(next)));
}

Task<> SpacingManager::SelectNextPageAsync(QPointer<Sheet> next)
{
    // The page's content has to be back before it can be selected. The drag may be over by then,
    // and a late selection would outlive it.
    if (next->IsCached())
        co_await _cacher.RestoreAsync(next);
    // The pages go when this object does.
    if (next && _dragging)
        next->SelectAllLayers();
}

void SpacingManager::Move(double distance)
{
    _list.SelectionMoving({0, distance});
}

void SpacingManager::Cancel()
{
    _dragging.reset();
    _list.SelectionMove({});
    _tools.ClearSelection();
}

Task<> SpacingManager::EndAsync(double distance)
{
    const QPointer self(this);
    // No timed save while content hangs between two pages.
    const SaveTimer::Hold unsettled;
    // Released only after the local hold has been taken, so there is no moment between the two in
    // which a timed save could start.
    _dragging.reset();
    // Runs on every way out, including a zero distance and an exception. Choosing Selecting also
    // puts the spacer away.
    const QScopeGuard done([self] {
        if (!self)
            return;
        self->_tools.ClearSelection();
        self->_tools.SetCurrentMode(Modes::Selecting);
    });

    _list.SelectionMove({0, distance});
    // The comparison is exact because the spacer rounds to whole pixels, so a tap gives precisely
    // zero.
    if (distance == 0)
        co_return;
    // The user is to see what the question is about.
    _list.RaiseSelections(distance);
    // A save that cannot wait for the user's answer lets the content overlap.
    const QObject whileUnsettled;
    // The local object is the connection's context, so the connection ends with this coroutine and
    // a later FinishEditing no longer lands here.
    connect(&_tools, &SheetTools::FinishingEditing, &whileUnsettled, [this] { Overflow::ProcessOverflow(_list); });
    try {
        co_await AvoidOverlapAsync();
    } catch (const Error& failure) {
        // The content must still find a page.
        ReportFailure(MessageOf(failure));
    }
    // Reached after a failure as well, and perhaps long after the question was put, so the object
    // is checked again.
    if (self)
        co_await Overflow::ProcessOverflowAsync(&_list, &_cacher);
}

Task<> SpacingManager::AvoidOverlapAsync()
{
    // Both pages are held weakly, since they may be deleted during the restore or while the
    // question is open.
    const QPointer last = Overflow::LastOverflow(_list);
    const QPointer destination = Overflow::GetDestination(last, _list);
    if (destination && destination->IsCached())
        co_await _cacher.RestoreAsync(destination);
    if (!Overflow::OverlapContent(last, destination))
        co_return;
    // Beside what has been moved, so that the user sees what the question is about.
    const QWidget* window = _view.window();
    // From page to scene to window coordinates; below, the rectangle is cut to the visible part of
    // the view.
    const QRect moved =
        _view.MapToAncestor(last->mapRectToScene(last->GetSelection().GroupBoundingRectangle()), window);
    const QString answer = co_await MessageService::ShowConfirmationAsync(
        {}, "OverlapMessage", "Overlap", "InsertBlankPage", moved & _view.MapToAncestor(_view.VisibleRect(), window));
    // The content may have been settled and unselected while the question stood, and then no page
    // is wanted. The higher index puts the blank page between the two: for pages 2 and 3, it
    // becomes page 3 in either direction.
    if (answer == "InsertBlankPage" && last && last->IsSelectedSheet() && destination)
        co_await _operations.InsertNewSheetAndNotifyAsync(std::max(last->SaveIndex(), destination->SaveIndex()));
}

} // namespace pavilune::editor
