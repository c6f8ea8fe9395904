// Keeps the view and the pages in step: the view's extent follows the pages, the page cache follows the view, and the
// note grows when it is scrolled to its end. SheetManager owns it.
#pragma once

#include "editor/sheet_manager/sheet_scroll_viewer.h"

#include <QObject>
#include <QTimer>

namespace pavilune {
class PageView;
class Sheet;
} // namespace pavilune

namespace pavilune::editor {

class Cacher;
class PageEdges;
class PageOperations;
class SheetList;
class WritingArea;

class ViewHandlers : public QObject {
    Q_OBJECT

public:
    ViewHandlers(PageView& view, SheetList& list, Cacher& cacher, PageOperations& operations,
                 const WritingArea& writingArea);

    void FitWidth(bool toTop, double panelWidth);
    /// What a double tap does: from the fit zoom to a close-up, or back.
    void ToggleZoom(QPointF scenePosition);

signals:
    void ViewChanged(int pageIndex);
    void CanOpenPanel(bool open);

private:
    void OnRearranged();
    void OnViewChanging();
    void OnViewChanged();
    void FollowView();
    void HideFarPages();
    void MayOpenPanel();
    int LastVisibleIndex() const;

    PageView& _view;
    SheetList& _list;
    Cacher& _cacher;
    PageOperations& _operations;
    const WritingArea& _writingArea;
    SheetScrollViewer _scrollViewer;
    PageEdges* _edges;
    QTimer _followSoon;
    /// False when the view came to the end only because the note got shorter.
    bool _mayGrow = false;
};

} // namespace pavilune::editor
