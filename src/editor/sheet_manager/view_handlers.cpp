/*
 * Reacts to scrolling, zooming and changes in the stack of pages. While the view is changing, only
 * cheap work is done: far pages are hidden and the room for a panel is judged. Once it has
 * changed, a page may be appended, and the cacher is told which pages are needed. Resizes and
 * rearrangements reach the same FollowView through a timer, so that several in a row lead to one
 * pass.
 */
#include "editor/sheet_manager/view_handlers.h"

#include "editor/sheet_manager/cacher.h"
#include "editor/sheet_manager/page_edges.h"
#include "editor/sheet_manager/page_operations.h"
#include "editor/sheet_manager/sheet_list.h"
#include "editor/sheet_manager/writing_area.h"
#include "entities/ink/point_eraser.h"
#include "platform/view/page_view.h"
#include "setting/settings.h"
#include "sheet/sheet.h"

#include <QGraphicsScene>

namespace pavilune::editor {

namespace {

constexpr double RoomForPanel = 240;

} // namespace

ViewHandlers::ViewHandlers(PageView& view, SheetList& list, Cacher& cacher, PageOperations& operations,
                           const WritingArea& writingArea)
    : _view(view),
      _list(list),
      _cacher(cacher),
      _operations(operations),
      _writingArea(writingArea),
      _scrollViewer(view),
      _edges(new PageEdges)
{
    // The scene takes ownership of the edges.
    view.scene()->addItem(_edges);
    _followSoon.setSingleShot(true);
    connect(&_followSoon, &QTimer::timeout, this, &ViewHandlers::FollowView);

    connect(&view, &PageView::ViewChanging, this, &ViewHandlers::OnViewChanging);
    connect(&view, &PageView::ViewChanged, this, &ViewHandlers::OnViewChanged);
    connect(&view, &PageView::ViewportResized, &_followSoon, qOverload<>(&QTimer::start));
    connect(&view, &PageView::DoubleTapped, this, [this](QPointF scenePosition) {
        if (Settings::DoubleTap())
            ToggleZoom(scenePosition);
    });
    connect(&list, &SheetList::Rearranged, this, &ViewHandlers::OnRearranged);
    connect(&list, &SheetList::PageCreated, this, [this](Sheet* sheet) {
        // The page reports the point in its own coordinates, while ToggleZoom expects the scene's.
        connect(sheet, &Sheet::DoubleTapped, this,
                [this, sheet](QPointF point) { ToggleZoom(sheet->mapToScene(point)); });
    });
}

void ViewHandlers::FitWidth(bool toTop, double panelWidth)
{
    _scrollViewer.FitWidth(_scrollViewer.FitZoom(panelWidth), toTop);
}

void ViewHandlers::OnRearranged()
{
    _edges->SetStack(_list.GetStackSize(), _list.GetCount());
    _view.SetContentSize(_list.GetStackSize());
    // Cleared after the content size is set, since that may itself report a view change. Otherwise
    // an appended page could count as a scroll to the end and bring on the next.
    _mayGrow = false;
    _followSoon.start();
}

void ViewHandlers::OnViewChanging()
{
    _mayGrow = true;
    // The eraser's zoom is shared by all pages, so it is set once here.
    PointEraser::SetZoomFactor(_view.ZoomFactor());
    HideFarPages();
    MayOpenPanel();
}

void ViewHandlers::OnViewChanged()
{
    if (_list.GetCount() == 0)
        return;
    // Only a view change since the last rearrangement lets the note grow. The count as index puts
    // the new page at the end.
    if (_mayGrow && _scrollViewer.IsScrolledToEnd())
        Spawn(_operations.InsertNewSheetAndNotifyAsync(_list.GetCount()));
    FollowView();
    MayOpenPanel();
}

void ViewHandlers::FollowView()
{
    // A pass that is still waiting would only repeat this one.
    _followSoon.stop();
    if (_list.GetCount() == 0)
        return;
    HideFarPages();
    const int index = _list.ShiftIfLastIndex(_scrollViewer.GetCurrentIndex());
    _cacher.RestoreSheetByIndex(index, LastVisibleIndex());
    emit ViewChanged(index);
}

// Every repaint and every pen move walks the scene's visible items, which must not take longer in a long note.
void ViewHandlers::HideFarPages()
{
    // An empty point is the viewport's top left corner. One page more is kept on either side: with
    // pages 4 and 5 in view, 3 to 6 stay near.
    const int first = _scrollViewer.FindPageIndex({}) - 1;
    const int last = LastVisibleIndex() + 1;
    for (Sheet* sheet : _list.Sheets()) {
        const bool near = sheet->SaveIndex() >= first && sheet->SaveIndex() <= last;
        // A far page is hidden only if it is cached and has no focused text, so the box being
        // typed in stays visible when scrolled away.
        sheet->setVisible(near || !sheet->IsCached() || sheet->GetTextLayer().GetFocused());
    }
}

void ViewHandlers::MayOpenPanel()
{
    // A view that scrolls sideways has no room to spare. Otherwise, with a window of 1000 and a
    // stack of 800, zoom 0.9 leaves 280 and a panel may open; at zoom 1 the 200 left over emit
    // nothing, and the last answer stands.
    if (_view.ScrollableSize().width() > 0)
        emit CanOpenPanel(false);
    else if (_scrollViewer.WindowWidth() - _list.GetStackSize().width() * _view.ZoomFactor() >= RoomForPanel)
        emit CanOpenPanel(true);
}

void ViewHandlers::ToggleZoom(QPointF scenePosition)
{
    // The writing area chooses the target, and the scroll viewer only carries it out.
    _scrollViewer.Transform(_writingArea.GetTransf(scenePosition));
}

int ViewHandlers::LastVisibleIndex() const
{
    // The bottom of an integer rectangle is its last row of pixels, still inside the viewport. The
    // index may exceed the last page, which does no harm in the comparison in HideFarPages.
    return _scrollViewer.FindPageIndex(_view.viewport()->rect().bottomLeft());
}

} // namespace pavilune::editor
