/*
 * Converts page indexes, window widths and zoom factors into offsets, and moves the view through
 * PageView::ChangeView. Offsets are in zoomed pixels, so a page's place is its index times the
 * zoomed page height. That holds only while the pages are equally high and stacked without gaps.
 */
#include "editor/sheet_manager/sheet_scroll_viewer.h"

#include "base/color_helper.h"
#include "base/geometry/window_helper.h"
#include "base/page_metrics.h"
#include "platform/view/page_view.h"
#include "setting/settings_current.h"

#include <QScrollBar>

namespace pavilune::editor {

namespace {

// In zoomed pixels.
constexpr double EndReach = 10;
// Relative to the fit zoom.
constexpr double LowestFit = 0.9;
constexpr double HighestFit = 1.1;
constexpr double CloseUp = 3;

} // namespace

double SheetScrollViewer::WindowWidth() const
{
    // Measures the window and the scroll bar's size hint rather than the view, so the result
    // depends neither on a finished layout nor on whether the bar is showing.
    return _view.window()->width() - _view.verticalScrollBar()->sizeHint().width();
}

double SheetScrollViewer::ZoomFactor() const
{
    return _view.ZoomFactor();
}

double SheetScrollViewer::FitZoom(double panelWidth) const
{
    // A window width of 1000 with a panel of 200 and a page 1600 wide gives 0.5. A panel wider
    // than the window gives a negative zoom, which FitWidth ignores.
    return (WindowWidth() - panelWidth) / SettingsCurrent::PageSize().width();
}

void SheetScrollViewer::SetBackground(const QColor& paper)
{
    if (const QColor grey = ColorHelper::GetBackgroundColor(paper); _view.backgroundBrush() != grey)
        _view.setBackgroundBrush(grey);
}

void SheetScrollViewer::UpdateMinZoom()
{
    _view.SetMinZoomFactor(
        WindowHelper::GetMinZoomFactor(SettingsCurrent::PageSize(), QSizeF(WindowWidth(), _view.window()->height())));
}

int SheetScrollViewer::GetCurrentIndex() const
{
    // Looks half a page below the top of the view. With pages 1000 high and an offset of 700, (700
    // + 500) / 1000 gives page 1.
    return FindPageIndex({0, ZoomedPageHeight() / 2});
}

int SheetScrollViewer::FindPageIndex(QPointF viewPosition) const
{
    // There is no upper limit, so a point below the last page gives an index beyond the list.
    return static_cast<int>((_view.Offset().y() + viewPosition.y()) / ZoomedPageHeight());
}

bool SheetScrollViewer::IsScrolledToEnd() const
{
    const double room = _view.ScrollableSize().height();
    // A stack that fits the view has no room to scroll and never counts as scrolled to its end.
    // With a room of 500, the end begins just above offset 490.
    return room > 0 && _view.Offset().y() + EndReach > room;
}

void SheetScrollViewer::ScrollToPage(int index)
{
    Pan(0, ZoomedPageHeight() * index);
}

void SheetScrollViewer::ScrollPageUp()
{
    Pan(0, _view.Offset().y() - ZoomedPageHeight());
}

void SheetScrollViewer::ScrollPageDown()
{
    Pan(0, _view.Offset().y() + ZoomedPageHeight());
}

void SheetScrollViewer::Scroll(double delta)
{
    // A positive delta moves towards the top of the note.
    _view.ChangeView({0, _view.Offset().y() - delta}, ZoomFactor(), PageView::Animation::On);
}

void SheetScrollViewer::FitWidth(double zoom, bool toTop)
{
    if (zoom <= 0)
        return;
    UpdateMinZoom();
    // The offset is rescaled to keep the same spot at the top: 600 at zoom 1.5 becomes 200 at zoom
    // 0.5.
    _view.ChangeView({0, toTop ? 0 : _view.Offset().y() / ZoomFactor() * zoom}, zoom);
}

bool SheetScrollViewer::ZoomToFit() const
{
    // True when the zoom is clearly off the fit. For a fit zoom of 0.5, anything from 0.45 to 0.55
    // counts as fitted.
    return ZoomFactor() > HighestFit * FitZoom() || ZoomFactor() < LowestFit * FitZoom();
}

ViewTarget SheetScrollViewer::GetTransf(QPointF scenePosition) const
{
    const bool back = ZoomToFit();
    const double zoom = back ? FitZoom() : CloseUp * FitZoom();
    // Keeps the given point still on screen. At offset 100 and zoom 1, scene position 200 shows at
    // 100; for zoom 3 the offset becomes 100 + 200 * 2 = 500, and 600 - 500 is 100 again.
    const QPointF inPlace = _view.Offset() + scenePosition * (zoom - ZoomFactor());
    return {{back ? 0 : inPlace.x(), inPlace.y()}, zoom};
}

void SheetScrollViewer::Transform(const ViewTarget& target)
{
    _view.ChangeView(target.offset, target.zoom);
}

bool SheetScrollViewer::NewLine() const
{
    return _view.ScrollableSize().width() < RedLineOffset + _view.Offset().x();
}

void SheetScrollViewer::ScrollRight(double lineHeight)
{
    const QPointF offset = _view.Offset();
    // With less than a margin's width left on the right, the view returns to the left edge one
    // line lower. The line height is in page units, hence the zoom factor.
    if (NewLine())
        Pan(0, offset.y() + ZoomFactor() * lineHeight);
    else
        Pan(offset.x() + ScrollAmount(), offset.y());
}

void SheetScrollViewer::ScrollLeft(double lineHeight)
{
    const QPointF offset = _view.Offset();
    if (offset.x() < RedLineOffset)
        Pan(_view.ScrollableSize().width(), offset.y() + ZoomFactor() * lineHeight);
    else
        Pan(offset.x() - ScrollAmount(), offset.y());
}

double SheetScrollViewer::ZoomedPageHeight() const
{
    return ZoomFactor() * SettingsCurrent::PageSize().height();
}

// One step keeps a margin's width of the last view in sight.
double SheetScrollViewer::ScrollAmount() const
{
    return WindowWidth() - ZoomFactor() * RedLineOffset;
}

void SheetScrollViewer::Pan(double x, double y)
{
    _view.ChangeView({x, y}, ZoomFactor());
}

} // namespace pavilune::editor
