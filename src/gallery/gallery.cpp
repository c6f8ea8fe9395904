/*
 * Builds the gallery page from a toolbar, a pane of projects, the grid of notes and a bar for the
 * selection, and ties them to the shared Commands, the library's signals and the navigation. New
 * groups arrive in ShowGroups, which fills the grid; FollowGrid then matches the selected project
 * and the empty state to it. The scroll position is stored before going into a folder or off the
 * page, and RestorePosition takes it up again. _filtering and _goingBack keep these paths from
 * running into themselves.
 */
#include "gallery/gallery.h"

#include "data/last_note.h"
#include "data/library_events.h"
#include "data/navigation.h"
#include "data/note_data.h"
#include "data/project_tree.h"
#include "gallery/controls/command_button.h"
#include "gallery/controls/empty_state.h"
#include "gallery/controls/overflow_button.h"
#include "gallery/controls/project_list.h"
#include "gallery/controls/selection_toolbar.h"
#include "gallery/grid/note_grid.h"
#include "gallery/scroller.h"
#include "platform/desktop/product.h"
#include "platform/ui/builders.h"
#include "platform/ui/busy_ring.h"
#include "platform/ui/menu_keys.h"
#include "platform/ui/metrics.h"
#include "platform/ui/theme.h"
#include "services/dictionary.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QShortcut>
#include <QTimer>

namespace pavilune::gallery {
namespace {

constexpr int PaneWidth = 224;
constexpr int FilterWidth = 320;
constexpr int RingSide = 64;

const QStringList ProjectTags{"NewNote", "NewFolder", "RenameProject", "ExportToPDF", "DeleteProject"};
// The order matters: the bar moves commands into its menu from the end of this list.
const QStringList SelectionTags{"Rename", "Move",  "Clone", "Merge",          "Delete", "ExportPDF",
                                "Share",  "Email", "Print", "ExportToFolder", "Explore"};

/// Whoever opens a note with a double click must not put a dot of ink into it with the second one.
void CatchSecondClick(QWidget* window)
{
    auto* shield = new QWidget(window);
    // Without this, a press that the shield ignores would be handed on to the window beneath it.
    shield->setAttribute(Qt::WA_NoMousePropagation);
    shield->resize(Metrics::Margin, Metrics::Margin);
    shield->move(window->mapFromGlobal(QCursor::pos()) - shield->rect().center());
    shield->show();
    // The shield is the timer's context too, so nothing is called if the window has already taken
    // it along.
    QTimer::singleShot(QApplication::doubleClickInterval(), shield, &QObject::deleteLater);
}

} // namespace

// _commands asks the project list for its current project while it is being constructed, so the
// list has to exist by then. ShowGroups is called once by hand, because the signals report later
// changes alone.
Gallery::Gallery()
    : _projectList(new ProjectList),
      _commands(_selection, *_projectList, this),
      _noteGrid(new NoteGrid(_selection)),
      _emptyState(new EmptyState),
      _progressRing(new BusyRing(RingSide)),
      _filterTextBox(new QLineEdit)
{
    auto* layout = NewFlushLayout<QGridLayout>(this);
    layout->addWidget(BuildToolbar(), 0, 0, 1, 2);
    layout->addWidget(BuildProjectPane(), 1, 0);
    layout->addLayout(BuildNoteArea(), 1, 1);
    layout->addWidget(BuildSelectionToolbar(), 2, 0, 1, 2);
    layout->setRowStretch(1, 1);
    layout->setColumnStretch(1, 1);
    setFocusPolicy(Qt::ClickFocus);
    ConnectEvents();
    ShowGroups();
}

Gallery::~Gallery()
{
    // With text still in the filter, ShowGroups would answer a regrouping by filtering again, so
    // the signals are cut first.
    LibraryEvents::Instance()->disconnect(this);
    // The groups live in NoteData and not in this page, so a filter would outlast it.
    if (!_filterTextBox->text().isEmpty())
        NoteData::GroupNotes();
}

void Gallery::OnNavigatedTo()
{
    window()->setWindowTitle(Product::Name());
    RestorePosition();
}

void Gallery::keyPressEvent(QKeyEvent* event)
{
    // Escape undoes one thing per press: the selection, then the filter, then the place. Repeats
    // of a held key go to the base class, so that holding it does not run through them.
    if (event->key() != Qt::Key_Escape || event->isAutoRepeat())
        Page::keyPressEvent(event);
    else if (!_selection.IsEmpty())
        _selection.ClearSelection();
    else if (!_filterTextBox->text().isEmpty())
        _filterTextBox->clear();
    else
        Spawn(OnBackAsync());
}

void Gallery::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), Theme::Colors().canvas);
}

QWidget* Gallery::BuildToolbar()
{
    auto* back = new IconButton(Glyph::Back, Dictionary::GetString("Gallery/Back"), Qt::Key_Escape);
    back->setObjectName("Back");
    connect(back, &QToolButton::clicked, this, [this] { Spawn(OnBackAsync()); });

    auto* title = NewLabel(Dictionary::GetString("Notes"), Theme::Role::Title);

    _filterTextBox->setPlaceholderText(Dictionary::GetString("Gallery/Filter"));
    _filterTextBox->setAccessibleName(_filterTextBox->placeholderText());
    _filterTextBox->addAction(GlyphIcon(Glyph::Search), QLineEdit::LeadingPosition);
    _filterTextBox->setClearButtonEnabled(true);
    _filterTextBox->setMaximumWidth(FilterWidth);

    auto* overflow =
        new OverflowButton(_commands.GetAll(ProjectTags), _commands.GetAll({"Refresh", "ExploreSaveLocation"}));
    connect(overflow, &OverflowButton::ThumbnailSizeChanged, _noteGrid, &NoteGrid::doItemsLayout);

    auto* toolbar = new QWidget;
    Theme::SetRole(toolbar, Theme::Role::Toolbar);
    auto* row = new QHBoxLayout(toolbar);
    row->setContentsMargins(Metrics::Spacing, Metrics::Gap, Metrics::Spacing, Metrics::Gap + 1);
    row->setSpacing(Metrics::Gap);
    row->addWidget(back);
    row->addWidget(title);
    row->addSpacing(Metrics::Padding);
    row->addStretch();
    row->addWidget(_filterTextBox, 1);
    row->addSpacing(Metrics::Gap);
    row->addWidget(new CommandButton(_commands.Get("NewFolder"), Qt::ToolButtonTextBesideIcon));
    row->addWidget(new CommandButton(_commands.Get("NewNote"), Qt::ToolButtonTextBesideIcon));
    row->addWidget(overflow);
    return toolbar;
}

QWidget* Gallery::BuildProjectPane()
{
    auto* heading = NewLabel(Dictionary::GetString("Projects"), Theme::Role::Heading);
    heading->setIndent(Metrics::Spacing);
    auto* top = new QHBoxLayout;
    top->setSpacing(0);
    top->addWidget(heading, 1);
    for (QAction* command : _commands.GetAll({"NewProject", "RenameProject", "DeleteProject"}))
        top->addWidget(new CommandButton(command));

    auto* menu = new QMenu(this);
    menu->addActions(_commands.GetAll(ProjectTags));
    // The list selects the project before it emits, so the shared actions apply to the one that
    // was clicked.
    connect(_projectList, &ProjectList::MenuRequested, menu,
            [menu](QPoint position) { MenuKeys::Popup(*menu, position); });

    _projectPane = new QWidget;
    Theme::SetRole(_projectPane, Theme::Role::Pane);
    _projectPane->setFixedWidth(PaneWidth);
    auto* column = new QVBoxLayout(_projectPane);
    column->setContentsMargins(QMargins() + Metrics::Spacing);
    column->setSpacing(Metrics::Gap);
    column->addLayout(top);
    column->addWidget(_projectList);
    return _projectPane;
}

// The three widgets share one cell. ShowEmptyState lays either the ring or the empty state over an
// empty grid, and neither over a filled one.
QLayout* Gallery::BuildNoteArea()
{
    auto* area = new QGridLayout;
    area->addWidget(_noteGrid, 0, 0);
    area->addWidget(_emptyState, 0, 0);
    area->addWidget(_progressRing, 0, 0, Qt::AlignCenter);
    return area;
}

QWidget* Gallery::BuildSelectionToolbar()
{
    auto* toolbar = new SelectionToolbar(_commands.Get("Clear"), _commands.GetAll(SelectionTags));
    connect(&_selection, &GridSelection::Changed, toolbar,
            [this, toolbar] { toolbar->UpdateCounter(int(_selection.Notes().size())); });
    return toolbar;
}

void Gallery::ConnectEvents()
{
    const LibraryEvents* library = LibraryEvents::Instance();
    connect(library, &LibraryEvents::GroupsChanged, this, &Gallery::ShowGroups);
    // The project list connected itself earlier, in its constructor, so its rows are new when
    // FollowGrid looks at them.
    connect(library, &LibraryEvents::ProjectsChanged, this, &Gallery::FollowGrid);
    connect(library, &LibraryEvents::DataLoaded, this, &Gallery::ShowEmptyState);
    connect(library, &LibraryEvents::NoteChanged, _noteGrid->viewport(), qOverload<>(&QWidget::update));

    Scroller::RegisterCallbacks(_noteGrid, _projectList);
    connect(_noteGrid, &NoteGrid::NoteOpened, this, &Gallery::Open);
    connect(_projectList, &ProjectList::NewProjectChosen, _commands.Get("NewProject"), &QAction::trigger);
    connect(_filterTextBox, &QLineEdit::textChanged, this, &Gallery::OnFilter);
    connect(&_commands, &Commands::NewNoteStarted, this, &Gallery::Leave);

    // A shortcut needs a widget that has its action; this makes F5 work on the page.
    addAction(_commands.Get("Refresh"));
    new QShortcut(Qt::Key_F11, this, this, &Page::ToggleFullScreen);
}

void Gallery::ShowGroups()
{
    // Whatever changes the library groups all notes anew, but the filter still holds.
    if (!_filtering && !_filterTextBox->text().isEmpty()) {
        // Marks the groups that come from Filter, so that the nested call shows them instead of
        // filtering again. That call fills the grid, hence the return.
        const QScopedValueRollback filtering(_filtering, true);
        NoteData::Filter(_filterTextBox->text());
        return;
    }
    _noteGrid->SetGroups(GroupData::Groups());
    FollowGrid();
}

void Gallery::FollowGrid()
{
    // The grid keeps its notes in view when the library changes, and the project of the notes that the user sees is
    // the one that a new note goes to.
    Scroller::KeepProjectInView(*_noteGrid, *_projectList);
    ShowEmptyState();
}

void Gallery::ShowEmptyState()
{
    // Before loading is done an empty grid proves nothing, so the ring shows until DataLoaded
    // calls this again.
    const bool isLoaded = ProjectTree::IsLoaded();
    _progressRing->setVisible(!isLoaded && _noteGrid->IsEmpty());
    _emptyState->setVisible(isLoaded && _noteGrid->IsEmpty());

    // The filter comes first, since a search without a match says nothing about missing projects
    // or notes. It passes no remedy, so the button is hidden.
    if (!_filterTextBox->text().isEmpty())
        _emptyState->Set("Gallery/NoMatch", "Gallery/NoMatchText");
    else if (!_projectList->CurrentProject())
        _emptyState->Set("Gallery/NoProjects", "Gallery/NoProjectsText", _commands.Get("NewProject"));
    else
        _emptyState->Set(ProjectData::HasNewProject() ? "Gallery/NoNotes" : "Gallery/EmptyFolder",
                         "Gallery/NoNotesText", _commands.Get("NewNote"));
}

void Gallery::OnFilter()
{
    // While this is set, ShowGroups takes what Filter produces as it is. The method also runs when
    // Escape, Open or OnBackAsync clears a filled box.
    const QScopedValueRollback filtering(_filtering, true);
    _projectPane->setVisible(_filterTextBox->text().isEmpty());
    NoteData::Filter(_filterTextBox->text());
    // The old position means little among other groups, so the grid goes to the top and the
    // selected project follows it.
    _noteGrid->ScrollToPosition({});
    Scroller::SelectProjectInView(*_noteGrid, *_projectList);
}

void Gallery::Open(const NotePtr& note)
{
    if (_commands.IsBusy() || _goingBack)
        return;
    if (note->IsFolderNote()) {
        // Stored before the box is cleared, because clearing a filter scrolls to the top through
        // OnFilter.
        Navigation::StoreScrollPosition(_noteGrid->Position());
        _filterTextBox->clear();
        Navigation::GoForward(note->folder);
        _noteGrid->ScrollToPosition({});
    } else {
        LastNote::Set(note);
        Leave();
        // Comes after Leave, so that the shield is added on top of what the window holds by then.
        CatchSecondClick(window());
    }
}

Task<> Gallery::OnBackAsync()
{
    if (_commands.IsBusy() || _goingBack)
        co_return;
    if (Navigation::BackListIsEmpty()) {
        Leave();
        co_return;
    }
    // The page may be destroyed during the wait, so its members are used afterwards only if `self`
    // still points to it.
    const QPointer self(this);
    // Blocks Open and a second way back until the guard below resets it, also when GoBackAsync
    // throws.
    _goingBack = true;
    const QScopeGuard arrived([self] {
        if (self)
            self->_goingBack = false;
    });
    _selection.ClearSelection();
    _filterTextBox->clear();
    co_await Navigation::GoBackAsync();
    if (self)
        RestorePosition();
}

void Gallery::RestorePosition()
{
    // Takes the position that Open or Leave stored, or the default one if there is none. The
    // project is selected after the scroll, because it depends on the notes in view.
    _noteGrid->ScrollToPosition(Navigation::TakeLastPosition().value_or(Navigation::ScrollPosition()));
    Scroller::SelectProjectInView(*_noteGrid, *_projectList);
    _noteGrid->setFocus();
}

void Gallery::Leave()
{
    // Read from the grid before the signal, ready for RestorePosition when the gallery is shown
    // again.
    Navigation::StoreScrollPosition(_noteGrid->Position());
    emit GoBack();
}

} // namespace pavilune::gallery
