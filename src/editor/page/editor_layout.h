// Where everything stands on the editor page: one slim toolbar, and under it the page list pane beside the pages, with
// the context bars floating over their top, and a notice that the pages make room for. It makes the page's own controls
// and decides nothing. The page owns it.
#pragma once

#include "platform/ui/flyout.h"

#include <QWidget>

#include <vector>

class QBoxLayout;
class QGridLayout;

namespace pavilune {
class IconButton;
}

namespace pavilune::editor {

class ActionMenu;
class FileToolbar;
class NoteTitle;
class ProgressOverlay;
class SaveButton;
class SheetManager;
class TitleTop;

class EditorLayout : public QWidget {
public:
    static constexpr int PagePaneWidth = 200;

    EditorLayout();

    // These take the widget.
    /// The middle of the toolbar, which has about 460 pixels for it in a window of 800.
    void SetPenToolbar(QWidget* penToolbar);
    /// Centred over the top of the pages, below any other bar that is shown. The bar shows and hides itself.
    void AddContextBar(QWidget* bar);
    /// Across the top, above the pages, which make room for it: it covers none of them. It shows and hides itself.
    void SetNotice(QWidget* notice);
    void SetPagePane(QWidget* pane);

    /// Moves the context bars to the bottom if at the top they would cover more of `handles` than there, or as many
    /// but this part of the scene, and else back. All in the scene.
    void KeepContextBarsOff(const QRectF& sceneRect, const std::vector<QRectF>& handles = {});

    void SetPagePaneOpen(bool open);
    bool IsPagePaneOpen() const;
    /// Fits the page into the width that the pane leaves.
    void FitPages(bool toTop);

    void CloseMenu() { _menuPane.Close(); }
    /// The controls that act on the note's files. Pens, tools, undo and redo always work.
    void EnableFileControls(bool enabled);

    TitleTop* const titleTop;
    IconButton* const hamburgerButton;
    SaveButton* const saveButton;
    NoteTitle* const title;
    FileToolbar* const fileToolbar;
    ActionMenu* const actionMenu;
    SheetManager* const sheets;
    ProgressOverlay* const progressOverlay;

protected:
    void resizeEvent(QResizeEvent* event) override;
    /// Tab and Shift+Tab go round the same stops of the whole page, the page's view among them.
    bool focusNextPrevChild(bool next) override;

private:
    void OpenMenu();
    QWidget* BuildToolbar();
    QLayout* BuildPages();

    Flyout _menuPane;
    QBoxLayout* _penToolbarPlace = nullptr;
    QWidget* _penToolbar = nullptr;
    QBoxLayout* _contextBars = nullptr;
    QGridLayout* _pagesGrid = nullptr;
    QBoxLayout* _notices = nullptr;
    QWidget* _pagePane = nullptr;
};

} // namespace pavilune::editor
