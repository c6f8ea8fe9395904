#include "editor/page/editor_layout.h"

#include "editor/controls/action_menu.h"
#include "editor/controls/file_toolbar.h"
#include "editor/controls/note_title.h"
#include "editor/controls/progress_overlay.h"
#include "editor/controls/save_button.h"
#include "editor/sheet_manager/sheet_manager.h"
#include "platform/ui/builders.h"
#include "platform/ui/focus_cycle.h"
#include "platform/ui/metrics.h"
#include "platform/ui/theme.h"
#include "platform/view/page_view.h"
#include "services/dictionary.h"
#include "sheet/saving/save_state.h"

#include <QBoxLayout>
#include <QGraphicsDropShadowEffect>
#include <QGridLayout>
#include <QProgressBar>

#include <algorithm>

namespace pavilune::editor {
namespace {

/// Below this width the toolbar leaves some of the file buttons to the menu.
constexpr int WideFrom = 1000;
constexpr int SavingBarHeight = 3;

QProgressBar* NewSavingProgress()
{
    auto* bar = new QProgressBar;
    bar->setFixedHeight(SavingBarHeight);
    bar->setTextVisible(false);
    bar->setAttribute(Qt::WA_TransparentForMouseEvents);
    bar->hide();
    SaveState::Init(bar);
    return bar;
}

QGraphicsEffect* NewShadow()
{
    auto* shadow = new QGraphicsDropShadowEffect;
    shadow->setBlurRadius(20);
    shadow->setOffset(0, 3);
    shadow->setColor({0, 0, 0, 60});
    return shadow;
}

/// Holds the context bars. Without a bar it casts no shadow: even an unseen one over the pages makes Qt repaint all
/// of them for every step of a scroll.
class BarHolder : public QWidget {
public:
    BarHolder() { setGraphicsEffect(NewShadow()); }

protected:
    void resizeEvent(QResizeEvent*) override { graphicsEffect()->setEnabled(width() > 0); }
};

} // namespace

EditorLayout::EditorLayout()
    : titleTop(new TitleTop),
      hamburgerButton(new IconButton(Glyph::Menu, Dictionary::GetString("Menu"))),
      saveButton(new SaveButton),
      title(new NoteTitle),
      fileToolbar(new FileToolbar),
      actionMenu(new ActionMenu),
      sheets(new SheetManager),
      progressOverlay(new ProgressOverlay(this)),
      _menuPane(actionMenu)
{
    auto* column = NewFlushLayout<QVBoxLayout>(this);
    column->addWidget(titleTop);
    column->addWidget(BuildToolbar());
    _notices = NewFlushLayout<QVBoxLayout>();
    column->addLayout(_notices);
    column->addLayout(BuildPages(), 1);
    setFocusProxy(sheets);
    connect(hamburgerButton, &IconButton::clicked, this, &EditorLayout::OpenMenu);
}

void EditorLayout::OpenMenu()
{
    actionMenu->SetFullScreen(window()->isFullScreen());
    _menuPane.ShowAt(hamburgerButton);
}

QWidget* EditorLayout::BuildToolbar()
{
    auto* toolbar = new QWidget;
    Theme::SetRole(toolbar, Theme::Role::Toolbar);
    toolbar->setFixedHeight(Metrics::ToolbarHeight);

    auto* start = NewFlushLayout<QHBoxLayout>();
    start->addWidget(hamburgerButton);
    start->addWidget(saveButton);
    start->addWidget(title);
    start->addStretch();
    _penToolbarPlace = NewFlushLayout<QHBoxLayout>();
    auto* end = NewFlushLayout<QHBoxLayout>();
    end->addStretch();
    end->addWidget(fileToolbar);

    // Equal shares for both ends keep the pens in the middle wherever there is room.
    auto* row = new QHBoxLayout(toolbar);
    row->setContentsMargins(Metrics::Gap, 0, Metrics::Gap, 0);
    row->setSpacing(Metrics::Gap);
    row->addLayout(start, 1);
    row->addLayout(_penToolbarPlace);
    row->addLayout(end, 1);
    return toolbar;
}

QLayout* EditorLayout::BuildPages()
{
    _pagePane = new QWidget;
    Theme::SetRole(_pagePane, Theme::Role::Pane);
    NewFlushLayout<QVBoxLayout>(_pagePane);
    _pagePane->setFixedWidth(PagePaneWidth);
    _pagePane->hide();

    auto* bars = new BarHolder;
    _contextBars = new QVBoxLayout(bars);
    _contextBars->setContentsMargins(0, Metrics::Spacing, 0, Metrics::Spacing);
    _contextBars->setSpacing(Metrics::Gap);

    _pagesGrid = NewFlushLayout<QGridLayout>();
    _pagesGrid->addWidget(_pagePane, 0, 0);
    _pagesGrid->addWidget(sheets, 0, 1);
    _pagesGrid->addWidget(NewSavingProgress(), 0, 0, 1, 2, Qt::AlignTop);
    // Over the pane too, so that a narrow window has all its width for a bar.
    _pagesGrid->addWidget(bars, 0, 0, 1, 2, Qt::AlignTop | Qt::AlignHCenter);
    _pagesGrid->setColumnStretch(1, 1);
    return _pagesGrid;
}

void EditorLayout::SetPenToolbar(QWidget* penToolbar)
{
    _penToolbarPlace->addWidget(penToolbar);
    _penToolbar = penToolbar;
}

bool EditorLayout::focusNextPrevChild(bool next)
{
    // Made after the rest, the pens come last in the focus chain; Tab follows the toolbar from left to right.
    std::vector<QWidget*> stops;
    std::vector<QWidget*> pens;
    for (QWidget* stop : FocusCycle::StopsOf(*this))
        (_penToolbar && _penToolbar->isAncestorOf(stop) ? pens : stops).push_back(stop);
    const auto afterTitle = std::ranges::find_if(stops, [this](const QWidget* stop) {
        return !title->isAncestorOf(stop) && stop != hamburgerButton && stop != saveButton;
    });
    // In their order on screen, where the button for all the pens stands after those that fit.
    std::ranges::sort(pens, {}, [this](const QWidget* stop) { return stop->mapTo(this, QPoint()).x(); });
    stops.insert(afterTitle, pens.begin(), pens.end());
    return FocusCycle::Step(stops, next);
}

void EditorLayout::AddContextBar(QWidget* bar)
{
    _contextBars->addWidget(bar, 0, Qt::AlignHCenter);
}

void EditorLayout::SetNotice(QWidget* notice)
{
    _notices->addWidget(notice);
}

void EditorLayout::KeepContextBarsOff(const QRectF& sceneRect, const std::vector<QRectF>& handles)
{
    // Where the bars would stand, in the grid's widget, over all of its width.
    const QWidget* holder = _contextBars->parentWidget();
    const QRect room = _pagesGrid->cellRect(0, 0) | _pagesGrid->cellRect(0, 1);
    QRect bars(QPoint(), holder->sizeHint());
    bars.moveCenter(room.center());
    const QRect top = bars.translated(0, room.top() - bars.top());
    const QRect bottom = bars.translated(0, room.bottom() - bars.bottom());

    const auto shown = [&](const QRectF& rect) { return sheets->View().MapToAncestor(rect, holder->parentWidget()); };
    // Handles come first: without them the selection cannot be changed.
    const auto covered = [&](const QRect& place) {
        const auto covers = [&](const QRectF& handle) { return place.intersects(shown(handle)); };
        const bool coversContent = !sceneRect.isNull() && place.intersects(shown(sceneRect));
        return std::pair(std::ranges::count_if(handles, covers), coversContent);
    };
    const bool atBottom = covered(bottom) < covered(top);
    _contextBars->setDirection(atBottom ? QBoxLayout::BottomToTop : QBoxLayout::TopToBottom);
    _pagesGrid->setAlignment(_contextBars->parentWidget(),
                             (atBottom ? Qt::AlignBottom : Qt::AlignTop) | Qt::AlignHCenter);
}

void EditorLayout::SetPagePane(QWidget* pane)
{
    _pagePane->layout()->addWidget(pane);
}

void EditorLayout::SetPagePaneOpen(bool open)
{
    if (open == IsPagePaneOpen())
        return;
    _pagePane->setVisible(open);
    // The view must have its new width before a page is fitted into it.
    layout()->activate();
}

bool EditorLayout::IsPagePaneOpen() const
{
    return !_pagePane->isHidden();
}

void EditorLayout::FitPages(bool toTop)
{
    sheets->FitWidth(toTop, IsPagePaneOpen() ? PagePaneWidth + 1 : 0);
}

void EditorLayout::EnableFileControls(bool enabled)
{
    saveButton->setEnabled(enabled);
    title->setEnabled(enabled);
    fileToolbar->EnableFileCommands(enabled);
    actionMenu->EnableFileCommands(enabled);
}

void EditorLayout::resizeEvent(QResizeEvent*)
{
    titleTop->setVisible(window()->isFullScreen());
    fileToolbar->SetCompact(width() < WideFrom);
    progressOverlay->setGeometry(rect());
    FitPages(false);
}

} // namespace pavilune::editor
