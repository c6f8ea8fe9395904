// The pane beside the pages, with a small picture of each. It only shows and reports: PageCommands does the work, and
// tells it what has become of the pages. The editor's layout owns it.
#pragma once

#include "editor/sheet_manager/preview/list_gesture.h"
#include "editor/sheet_manager/preview/page_images.h"
#include "editor/sheet_manager/preview/page_row.h"

#include <QListView>
#include <QTimer>

#include <vector>

namespace pavilune::editor {

class PagesPreviewList : public QListView {
    Q_OBJECT

public:
    PagesPreviewList();
    ~PagesPreviewList() override;

    PageImages& Pages() { return _pages; }
    /// To be called when the note's paper has changed, with the picture of an empty page.
    void SetPaper(const QImage& paper);
    /// The page on screen. It leaves a multiple selection alone.
    void SetSelected(int index);

    bool IsMultiSelection() const { return selectionMode() == MultiSelection; }
    /// Calls off a drag, and leaves multiple selection.
    void Escape();
    /// The page that was last tapped or asked for its menu, or the checked pages in the order of their checking.
    std::vector<int> GetSelectedPageIndexes() const;

signals:
    void PageAction(const QString& tag);
    /// The old indexes in their new order. The rows stay where they are until Pages() is told.
    void PageReorder(const std::vector<int>& order);
    void CurrentPageChanged(int index);
    /// Multiple selection has begun or ended, or holds other pages.
    void SelectionChanged();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;

private:
    void OnTapped(QPoint position);
    void GoTo(int index);
    void Highlight(int index);
    void SetMultiSelection(bool on);
    void OpenMenu(int index, QPoint position);

    /// The pages that move with the one at `index`, in page order.
    std::vector<int> PagesMovingWith(int index) const;
    /// The gap nearest to a point: 0 is the one above the first row. -1 when the point is far from the list.
    int GapAt(QPoint position) const;
    void MovePages(const std::vector<int>& pages, int gap);

    int FirstInView() const;
    int LastInView() const;
    QRect RowRect(int index) const;
    PageRow::Mark MarkOf(int index) const;
    void PaintDrag(QPainter& painter) const;

    PageImages _pages;
    PageRow _row;
    ListGesture _gesture{*this};
    /// Asks for the pictures of the rows in view a moment after they were painted.
    QTimer _settle;
    int _pageOnScreen = 0;
    int _selectedPageIndex = 0;
    /// Follows its page when others come and go during the press.
    QPersistentModelIndex _pressed;
    QPoint _pressedOffset;
};

} // namespace pavilune::editor
