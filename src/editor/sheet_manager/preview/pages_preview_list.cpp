/*
 * Shows the pages as rows, and turns taps, drags, keys and menu choices into signals about pages.
 * Rows have one fixed height, so painting and dropping find them by arithmetic on the scroll
 * offset. A press is remembered in _pressed and handed to the gesture, whose signals then act on
 * that row. Marks come from the view's selection, and the selection mode tells whether they mean
 * the current page or checked ones. Moving pages changes no row here: MovePages only announces the
 * new order.
 */
#include "editor/sheet_manager/preview/pages_preview_list.h"

#include "editor/sheet_manager/preview/page_menu.h"
#include "platform/ui/menu_keys.h"
#include "platform/ui/metrics.h"
#include "platform/ui/theme.h"
#include "services/dictionary.h"

#include <QAbstractItemDelegate>
#include <QContextMenuEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace pavilune::editor {
namespace {

constexpr std::chrono::milliseconds SettleTime{30};
constexpr int WheelStep = 40;
/// A drag that ends this far beside the list is called off.
constexpr int DropReach = 120;
constexpr double LeftBehindOpacity = 0.3;
constexpr double CarriedOpacity = 0.85;
constexpr double CarriedScale = 0.6;
constexpr int GapLineWidth = 3;

/// The list paints its rows itself.
class RowSize : public QAbstractItemDelegate {
public:
    using QAbstractItemDelegate::QAbstractItemDelegate;

    void paint(QPainter*, const QStyleOptionViewItem&, const QModelIndex&) const override {}
    // The height must be the one that RowRect uses. Otherwise indexAt, which goes by the view's
    // own layout, would find other rows than those painted.
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        return {PageRow::PictureWidth, PageRow::Height()};
    }
};

} // namespace

PagesPreviewList::PagesPreviewList()
{
    setAccessibleName(Dictionary::GetString("PageList/Name"));
    setModel(&_pages);
    setItemDelegate(new RowSize(this));
    setUniformItemSizes(true);
    // This also keeps the view from following its current row by itself, so SetSelected and
    // keyPressEvent call scrollTo where it is wanted.
    setAutoScroll(false);
    setVerticalScrollMode(ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalScrollBar()->setSingleStep(WheelStep);
    // A tap leaves the keys with the pages.
    setFocusPolicy(Qt::TabFocus);

    _settle.setSingleShot(true);
    _settle.setInterval(SettleTime);
    connect(&_settle, &QTimer::timeout, this, [this] { _pages.SetRowsInView(FirstInView(), LastInView()); });
    // Comes before the rows go, so that neither a drag nor checks outlive the pages they belong
    // to.
    connect(&_pages, &PageImages::modelAboutToBeReset, this, &PagesPreviewList::Escape);
    connect(&_gesture, &ListGesture::Tapped, this, &PagesPreviewList::OnTapped);
    connect(&_gesture, &ListGesture::MenuRequested, this, [this](QPoint at) { OpenMenu(_pressed.row(), at); });
    connect(&_gesture, &ListGesture::Dropped, this,
            [this](QPoint at) { MovePages(PagesMovingWith(_pressed.row()), GapAt(at)); });
}

PagesPreviewList::~PagesPreviewList()
{
    // _pages is a member and is destroyed before the QListView base, so the view has to let go of
    // it first.
    setModel(nullptr);
}

void PagesPreviewList::SetPaper(const QImage& paper)
{
    _row.SetPaper(paper);
    _pages.RedrawAll();
    // Another paper can have other proportions, and with them another row height.
    scheduleDelayedItemsLayout();
    viewport()->update();
}

void PagesPreviewList::SetSelected(int index)
{
    if (index < 0 || index >= _pages.rowCount())
        return;
    // Recorded in multiple selection too, since SetMultiSelection(false) goes back to this page.
    const bool turned = std::exchange(_pageOnScreen, index) != index;
    if (IsMultiSelection())
        return;
    Highlight(index);
    // Being told the same page again does not scroll, so closing a menu leaves the list where the
    // user had scrolled it.
    if (turned && !_gesture.IsLifted())
        scrollTo(_pages.index(index));
}

void PagesPreviewList::Escape()
{
    _gesture.Cancel();
    SetMultiSelection(false);
}

std::vector<int> PagesPreviewList::GetSelectedPageIndexes() const
{
    std::vector<int> indexes;
    if (IsMultiSelection()) {
        for (const QModelIndex& index : selectedIndexes())
            indexes.push_back(index.row());
    } else if (_pages.rowCount() > 0) {
        // The remembered index can lie past the end once pages are gone: 5 in a list of 4 becomes
        // 3. An empty list gives no index at all.
        indexes.push_back(std::min(_selectedPageIndex, _pages.rowCount() - 1));
    }
    return indexes;
}

// Selecting

void PagesPreviewList::OnTapped(QPoint position)
{
    // This is -1 when the press met no row, or when its page was removed before the release.
    const int index = _pressed.row();
    if (index < 0)
        return;
    if (IsMultiSelection())
        selectionModel()->setCurrentIndex(_pressed, QItemSelectionModel::Toggle);
    else if (MarkOf(index) == PageRow::Mark::Current && PageRow::MenuButtonRect(RowRect(index)).contains(position))
        OpenMenu(index, position);
    else
        GoTo(index);
}

void PagesPreviewList::GoTo(int index)
{
    _selectedPageIndex = index;
    // Comes before the signal, so that a SetSelected in answer to it finds the page already
    // recorded and does not scroll a second time.
    SetSelected(index);
    emit CurrentPageChanged(index);
}

void PagesPreviewList::Highlight(int index)
{
    selectionModel()->setCurrentIndex(_pages.index(std::min(index, _pages.rowCount() - 1)),
                                      QItemSelectionModel::ClearAndSelect);
}

void PagesPreviewList::SetMultiSelection(bool on)
{
    if (on == IsMultiSelection())
        return;
    // The mode changes before the highlight, because selectionChanged reads it: on leaving, it
    // then stays silent and the signal below is the one sent.
    setSelectionMode(on ? MultiSelection : SingleSelection);
    // On starting, the first check goes to the page last tapped or asked for its menu. On leaving,
    // the mark returns to the page on screen.
    Highlight(on ? _selectedPageIndex : _pageOnScreen);
    // Rows that were not selected change their look too, between no mark and an empty check, and
    // the selection alone would not repaint them.
    viewport()->update();
    emit SelectionChanged();
}

void PagesPreviewList::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    QListView::selectionChanged(selected, deselected);
    if (!IsMultiSelection())
        return;
    // Unchecking the last page ends multiple selection, and SetMultiSelection then sends the
    // signal.
    if (selectionModel()->hasSelection())
        emit SelectionChanged();
    else
        SetMultiSelection(false);
}

void PagesPreviewList::OpenMenu(int index, QPoint position)
{
    // Done even when there is no row under the pointer, so that a press still held cannot turn
    // into a drop later.
    _gesture.Cancel();
    if (index < 0)
        return;
    _selectedPageIndex = index;
    auto* menu = new PageMenu(IsMultiSelection(), this);
    connect(menu, &PageMenu::MultiSelectionRequested, this, &PagesPreviewList::SetMultiSelection);
    if (!IsMultiSelection()) {
        Highlight(index);
        connect(menu, &QMenu::aboutToHide, this, [this] { SetSelected(_pageOnScreen); });
        // A question about "this page" must not come with another one marked.
        connect(menu, &PageMenu::PageAction, this, [this, index] { Highlight(index); });
    }
    // Connected after the highlight above. Slots run in the order of their connection, so the page
    // is marked before anyone hears of the action.
    connect(menu, &PageMenu::PageAction, this, &PagesPreviewList::PageAction);
    // Raised where it would hang out of the window.
    QPoint corner = viewport()->mapToGlobal(position);
    // With the list ending at 800 and a menu 300 high, a request at 650 opens it at 500, and one
    // at 400 stays there.
    corner.setY(std::min(corner.y(), mapToGlobal(rect().bottomLeft()).y() - menu->sizeHint().height()));
    MenuKeys::Popup(*menu, corner + QPoint(Metrics::Gap, 0));
}

// Reordering

std::vector<int> PagesPreviewList::PagesMovingWith(int index) const
{
    if (index < 0)
        return {};
    // An unchecked page moves alone, even while others are checked.
    if (MarkOf(index) != PageRow::Mark::Checked)
        return {index};
    std::vector<int> pages = GetSelectedPageIndexes();
    // They come in the order of checking, but the binary searches in MovePages and paintEvent need
    // them ascending.
    std::ranges::sort(pages);
    return pages;
}

int PagesPreviewList::GapAt(QPoint position) const
{
    if (position.x() < -DropReach || position.x() > width() + DropReach)
        return -1;
    // A point above or below the view counts as its nearest edge, then becomes a position in the
    // whole list.
    const int y = std::clamp(position.y(), 0, viewport()->height()) + verticalOffset();
    // Rounds to the nearest row edge: with rows of 250, 370 gives gap 1 and 380 gives gap 2. Below
    // the last row it is the gap at the end.
    return std::min(qRound(double(y) / PageRow::Height()), _pages.rowCount());
}

void PagesPreviewList::MovePages(const std::vector<int>& pages, int gap)
{
    if (gap < 0 || gap > _pages.rowCount())
        return;
    std::vector<int> order;
    // Runs one past the last row for the gap at the end. With four pages, moving page 1 to gap 3
    // gives 0, 2, 1, 3.
    for (int index = 0; index <= _pages.rowCount(); ++index) {
        if (index == gap)
            order.insert(order.end(), pages.begin(), pages.end());
        if (index < _pages.rowCount() && !std::ranges::binary_search(pages, index))
            order.push_back(index);
    }
    // Still ascending means that nothing moves, as when page 1 is dropped into gap 1 or 2.
    if (std::ranges::is_sorted(order))
        return;
    SetMultiSelection(false);
    emit PageReorder(order);
}

// Events

void PagesPreviewList::contextMenuEvent(QContextMenuEvent* event)
{
    if (event->reason() == QContextMenuEvent::Keyboard)
        OpenMenu(currentIndex().row(), visualRect(currentIndex()).center());
    else
        OpenMenu(indexAt(event->pos()).row(), event->pos());
}

void PagesPreviewList::hideEvent(QHideEvent* event)
{
    QListView::hideEvent(event);
    // A spontaneous event comes from the window system, as on minimizing, and leaves drag and
    // checks alone.
    if (!event->spontaneous())
        Escape();
}

void PagesPreviewList::keyPressEvent(QKeyEvent* event)
{
    const int before = currentIndex().row();
    const bool up = event->key() == Qt::Key_Up;
    if (event->modifiers() == Qt::ControlModifier && (up || event->key() == Qt::Key_Down)) {
        // Gap back + 1 lies right beneath the last moving page, so one step down is back + 2. At
        // either end the gap falls outside the list and MovePages ignores it. Checked pages that
        // lie apart are gathered: 1 and 4 of five, moved up, give 1, 4, 0, 2, 3.
        if (const std::vector<int> pages = PagesMovingWith(before); !pages.empty())
            MovePages(pages, up ? pages.front() - 1 : pages.back() + 2);
        return;
    }
    QListView::keyPressEvent(event);
    if (currentIndex().row() == before)
        return;
    scrollTo(currentIndex());
    if (!IsMultiSelection())
        GoTo(currentIndex().row());
}

void PagesPreviewList::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Set before the gesture starts, since the handlers of its signals read it.
    _pressed = indexAt(event->pos());
    _pressedOffset = event->pos() - PageRow::PictureRect(RowRect(_pressed.row())).topLeft();
    _gesture.Press(*event);
}

void PagesPreviewList::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt sends the second press of a quick pair as a double click, and it has to count as a press
    // like the first.
    mousePressEvent(event);
}

void PagesPreviewList::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons().testFlag(Qt::LeftButton))
        _gesture.Move(*event);
}

void PagesPreviewList::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        _gesture.Release(*event);
}

// Painting

int PagesPreviewList::FirstInView() const
{
    return verticalOffset() / PageRow::Height();
}

int PagesPreviewList::LastInView() const
{
    // The - 1 leaves out a row that begins right at the lower edge: with rows of 250, offset 500
    // and height 500, the last is 3. An empty list gives -1, so nothing is painted.
    return std::min((verticalOffset() + viewport()->height() - 1) / PageRow::Height(), _pages.rowCount() - 1);
}

QRect PagesPreviewList::RowRect(int index) const
{
    // As wide as the pane, so that the pages stay in its middle when the scroll bar comes.
    return {0, index * PageRow::Height() - verticalOffset(), width(), PageRow::Height()};
}

PageRow::Mark PagesPreviewList::MarkOf(int index) const
{
    using enum PageRow::Mark;
    const bool selected = selectionModel()->isSelected(_pages.index(index));
    if (IsMultiSelection())
        return selected ? Checked : Unchecked;
    return selected ? Current : None;
}

void PagesPreviewList::paintEvent(QPaintEvent* event)
{
    // A layout still pending could change the scroll offset, from which the rows are placed below.
    executeDelayedItemsLayout();
    QPainter painter(viewport());
    const std::vector<int> lifted = PagesMovingWith(_gesture.IsLifted() ? _pressed.row() : -1);
    for (int index = FirstInView(); index <= LastInView(); ++index) {
        const QRect row = RowRect(index);
        if (!row.intersects(event->rect()))
            continue;
        if (hasFocus() && index == currentIndex().row())
            painter.fillRect(row, Theme::Colors().hover);
        painter.setOpacity(std::ranges::binary_search(lifted, index) ? LeftBehindOpacity : 1);
        _row.Paint(painter, row, _pages.At(index), index + 1, MarkOf(index));
        painter.setOpacity(1);
    }
    if (!lifted.empty())
        PaintDrag(painter);
    // Not restarted while it runs, so steady scrolling cannot put off the request for pictures.
    if (!_settle.isActive())
        _settle.start();
}

void PagesPreviewList::PaintDrag(QPainter& painter) const
{
    // The offset shrinks with the picture, which keeps the same spot under the pointer: gripped at
    // 50, 100, it is held at 30, 60.
    const QRect carried(_gesture.Position() - _pressedOffset * CarriedScale, PageRow::PictureSize() * CarriedScale);
    painter.setOpacity(CarriedOpacity);
    _row.PaintPicture(painter, carried, _pages.At(_pressed.row()));
    painter.setOpacity(1);

    if (const int gap = GapAt(_gesture.Position()); gap >= 0 && _gesture.IsDragging()) {
        // The gap at the end has no row of its own, but the arithmetic still gives the place
        // beneath the last one.
        const QRect row = RowRect(gap);
        const int y = std::clamp(row.top() + Metrics::Gap, GapLineWidth, viewport()->height() - GapLineWidth);
        const QRect picture = PageRow::PictureRect(row);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Theme::Colors().accent, GapLineWidth, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(picture.left() - Metrics::Spacing, y, picture.right() + Metrics::Spacing, y);
    }
}

} // namespace pavilune::editor
