/*
 * Builds the objects that do the work on the open note, hands each public call to one of them, and
 * relays their signals as its own. The methods that open or clear a note pass their work as a job
 * to the turn queue of OpenNote. Saves and page operations go straight to their worker, which
 * deals with the turns itself. Apart from the workers the manager holds no state, so the mode, the
 * pen and the pages are read from them on each call.
 */
#include "editor/sheet_manager/sheet_manager.h"

#include "editor/sheet_manager/cacher.h"
#include "editor/sheet_manager/note_loader.h"
#include "editor/sheet_manager/note_paper.h"
#include "editor/sheet_manager/open_note.h"
#include "editor/sheet_manager/page_operations.h"
#include "editor/sheet_manager/ruler_canvas.h"
#include "editor/sheet_manager/save_loop.h"
#include "editor/sheet_manager/sheet_list.h"
#include "editor/sheet_manager/sheet_scroll_viewer.h"
#include "editor/sheet_manager/sheet_tools.h"
#include "editor/sheet_manager/spacing_manager.h"
#include "editor/sheet_manager/view_handlers.h"
#include "editor/sheet_manager/writing_area.h"
#include "entities/text/text.h"
#include "platform/view/page_view.h"
#include "sheet/input/custom_cursor.h"
#include "sheet/input/editor_scroll_viewer.h"
#include "sheet/saving/save_timer.h"
#include "sheet/sheet.h"

#include <QGridLayout>
#include <QPointer>

#include <algorithm>

namespace pavilune::editor {

/// Each uses only those before it. They go together, so a task that finds one of them alive may use them all.
struct SheetManager::Workers {
    // Members are built in this order and destroyed in reverse, and the references between them
    // rely on that. The view comes first and goes last, so its scene still exists when the list
    // destroys the pages that lie in it.
    PageView view;
    SheetScrollViewer scrollViewer{view};
    SheetList list{*view.scene()};
    Cacher cacher{list};
    OpenNote note{list, cacher};
    NotePaper paper{list, scrollViewer};
    SheetTools tools{view, list, cacher};
    SaveLoop saveLoop{note, list, tools};
    NoteLoader loader{note, list, paper, tools, cacher};
    PageOperations operations{note, list, tools, cacher, saveLoop};
    WritingArea* writingArea = new WritingArea(view, list, tools);
    RulerCanvas ruler{view, list, tools};
    SpacingManager spacing{view, list, tools, cacher, operations};
    ViewHandlers viewHandlers{view, list, cacher, operations, *writingArea};
};

SheetManager::SheetManager(QWidget* parent) : QWidget(parent), _workers(std::make_unique<Workers>())
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins({});
    // The layout makes the view a child of this widget, though Workers owns it. That is no
    // conflict, because the members are destroyed before the QWidget base deletes its children,
    // and the view takes itself off that list.
    grid->addWidget(&View(), 0, 0);
    setFocusProxy(&View());

    CustomCursor::Initialize(&View());
    EditorScrollViewer::Set(&View());
    ForwardSignals();
    // Connected here because the ruler is built before the view handlers and has no reference to
    // them.
    connect(&_workers->ruler, &RulerCanvas::DoubleTapped, &_workers->viewHandlers, &ViewHandlers::ToggleZoom);
}

SheetManager::~SheetManager()
{
    // The workers are destroyed after this body. Whatever they still emit would be relayed through
    // this object, so blocking it keeps those signals from the owner.
    blockSignals(true);
}

// Signals are connected to signals, so no slot stands between. PageCreated and Rearranged of the
// list are not relayed and stay among the workers.
void SheetManager::ForwardSignals()
{
    const Workers& from = *_workers;
    connect(&from.loader, &NoteLoader::Interrupted, this, &SheetManager::Interrupted);
    connect(&from.list, &SheetList::Cleared, this, &SheetManager::Cleared);
    connect(&from.list, &SheetList::PageAdded, this, &SheetManager::PageAdded);
    connect(&from.list, &SheetList::PageUpdated, this, &SheetManager::PageUpdated);
    connect(&from.list, &SheetList::PagesRemoved, this, &SheetManager::PagesRemoved);
    connect(&from.list, &SheetList::StatusChanged, this, &SheetManager::StatusChanged);
    connect(&from.paper, &NotePaper::Applied, this, &SheetManager::PaperChanged);
    connect(&from.operations, &PageOperations::FileInserted, this, &SheetManager::FileInserted);
    connect(&from.saveLoop, &SaveLoop::SaveFailed, this, &SheetManager::SaveFailed);
    connect(&from.saveLoop, &SaveLoop::NoteRenamedOnDisk, this, &SheetManager::NoteRenamedOnDisk);
    connect(&from.tools, &SheetTools::ModeChanged, this, &SheetManager::ModeChanged);
    connect(&from.tools, &SheetTools::TextFocused, this, &SheetManager::TextFocused);
    connect(&from.tools, &SheetTools::SelectionChanged, this, &SheetManager::SelectionChanged);
    connect(&from.tools, &SheetTools::SelectionPlaced, this, &SheetManager::SelectionPlaced);
    connect(&from.viewHandlers, &ViewHandlers::ViewChanged, this, &SheetManager::ViewChanged);
    connect(&from.viewHandlers, &ViewHandlers::CanOpenPanel, this, &SheetManager::CanOpenPanel);
}

// The picture of a custom paper is loaded by a spawned task that nobody waits for here, so the
// method may return before the picture is there.
void SheetManager::ApplySettings()
{
    _workers->list.ApplySettings();
    _workers->tools.ApplyInkInputMode();
    _workers->paper.Apply();
    _workers->writingArea->ApplySettings();
    // In a turn, so that the next save waits for the picture.
    if (_workers->paper.NeedsCustomPaper())
        Spawn(_workers->note.TakeTurnAsync([this] { return _workers->paper.LoadCustomPaperAsync(); }));
    // Covers pages left unsaved by the steps above as well as those that were unsaved before.
    if (!IsUpToDate())
        SaveTimer::Start();
    emit StatusChanged();
}

Task<> SheetManager::NewAsync(NotePtr note)
{
    // The widget may be destroyed while the task waits, and `this` may not be touched after that.
    // The guard is taken before the wait and tested after it.
    const QPointer self(this);
    // The bound call keeps its own copy of the shared pointer, so the note stays alive until the
    // job runs.
    co_await _workers->note.TakeTurnAsync(std::bind(&NoteLoader::NewAsync, &_workers->loader, note));
    if (self)
        FitWidth(true);
}

bool SheetManager::AllEmptySheets(const std::vector<int>& indexes) const
{
    // Throws Error if an index is outside the list. No indexes at all give true.
    return std::ranges::all_of(_workers->list.Get(indexes), &Sheet::IsEmpty);
}

PenAttributes SheetManager::GetSelectionPenAttributes() const
{
    const Sheet* sheet = GetCurrentSelectionSheet();
    // Without a selection the caller gets default attributes, not the current pen.
    return sheet ? sheet->GetSelectionPenAttributes() : PenAttributes();
}

PageView& SheetManager::View() const
{
    return _workers->view;
}

SheetList& SheetManager::GetSheetList() const
{
    return _workers->list;
}

SheetScrollViewer& SheetManager::GetScrollViewer() const
{
    return _workers->scrollViewer;
}

QImage SheetManager::GetPaperThumbnail() const
{
    return _workers->paper.Thumbnail();
}

Task<> SheetManager::ClearAsync()
{
    return _workers->note.TakeTurnAsync([this] { return _workers->loader.ClearAsync(); });
}

Task<> SheetManager::InitializeAsync()
{
    return _workers->note.TakeTurnAsync([this] { return _workers->loader.InitializeAsync(); });
}

Task<> SheetManager::LoadAsync(NotePtr note)
{
    // The note is captured by value, since the job may start after this method has returned.
    // ImportFileAsync does the same with its file.
    return _workers->note.TakeTurnAsync([this, note] { return _workers->loader.LoadAsync(note); });
}

Task<> SheetManager::ImportFileAsync(NotePtr note, StorageFile file)
{
    return _workers->note.TakeTurnAsync([this, note, file] { return _workers->loader.ImportFileAsync(note, file); });
}

bool SheetManager::IsUpToDate() const
{
    // Asks the save loop, as the list's own IsUpToDate looks at nothing but the status of the
    // pages.
    return _workers->saveLoop.IsUpToDate();
}

Task<> SheetManager::AutoSaveAsync()
{
    return _workers->saveLoop.AutoSaveAsync();
}

// Not for use inside a job that holds the note's turn, since the save would wait for that same
// turn. SaveLoop::SaveInTurnAsync is there for such jobs.
Task<SaveResult> SheetManager::SaveAsync()
{
    return _workers->saveLoop.SaveAsync();
}

Task<> SheetManager::WithFilesAtRestAsync(std::function<Task<>()> job)
{
    return _workers->note.WithFilesAtRestAsync(std::move(job));
}

Task<Sheet*> SheetManager::InsertNewSheetAndNotifyAsync(int index)
{
    // No turn is taken at this level, here or in the page operations below, because PageOperations
    // has the OpenNote and takes it there. Wrapping the call in another turn would make it wait
    // for itself.
    return _workers->operations.InsertNewSheetAndNotifyAsync(index);
}

Task<> SheetManager::InsertFileAsync(StorageFile file)
{
    return _workers->operations.InsertFileAsync(file);
}

Task<> SheetManager::RemoveSheetsAsync(std::vector<int> indexes)
{
    return _workers->operations.RemoveSheetsAsync(std::move(indexes));
}

Task<> SheetManager::ReorderPageAsync(std::vector<int> order)
{
    // For pages A, B, C, the order {2, 0, 1} gives C, A, B.
    return _workers->operations.ReorderPageAsync(std::move(order));
}

Task<> SheetManager::ClonePagesAsync(std::vector<int> indexes)
{
    return _workers->operations.ClonePagesAsync(std::move(indexes));
}

Task<> SheetManager::InsertImageAsync(StorageFile file)
{
    return _workers->operations.InsertImageAsync(file);
}

Modes SheetManager::GetCurrentMode() const
{
    return _workers->tools.GetCurrentMode();
}

void SheetManager::SetCurrentMode(Modes mode)
{
    // Goes through the tools, which also answer GetCurrentMode. SheetList::SetCurrentMode would
    // reach just the pages that are in the list at that moment.
    _workers->tools.SetCurrentMode(mode);
}

PenAttributes SheetManager::GetCurrentPen() const
{
    return _workers->tools.GetCurrentPen();
}

void SheetManager::SetCurrentPen(const PenAttributes& pen)
{
    _workers->tools.SetCurrentPen(pen);
}

void SheetManager::SetCurrentShape(EntityType shape)
{
    // Shared by all pages, so there is no loop over the list, and pages added later use the same
    // shape.
    Sheet::ShapeType = shape;
}

void SheetManager::SetRulerOn(bool on)
{
    _workers->ruler.SetRulerOn(on);
}

void SheetManager::SetRulerMode(RulerModes mode)
{
    _workers->ruler.SetMode(mode);
}

void SheetManager::Escape()
{
    _workers->tools.Escape();
}

void SheetManager::TextCommand(const QString& tag, const QVariant& argument)
{
    _workers->tools.TextCommand(tag, argument);
}

void SheetManager::SelectAll()
{
    _workers->tools.SelectAll();
}

void SheetManager::ClearSelection()
{
    _workers->tools.ClearSelection();
}

void SheetManager::SelectionCommand(const QString& tag, const QVariant& argument)
{
    _workers->tools.SelectionCommand(tag, argument);
}

Task<> SheetManager::SelectionPasteAsync()
{
    return _workers->tools.SelectionPasteAsync();
}

Sheet* SheetManager::GetCurrentSelectionSheet() const
{
    return _workers->tools.GetCurrentSelectionSheet();
}

// NewAsync calls this without a panel width, so a new note is fitted to the whole window.
void SheetManager::FitWidth(bool toTop, double panelWidth)
{
    _workers->viewHandlers.FitWidth(toTop, panelWidth);
}

} // namespace pavilune::editor
