/*
 * Links the preview list and the page toolbar with the pages of the open note, in both directions.
 * Signals from the sheets update the rows, while clicks and drags in the list become tasks for the
 * command runner. Deleting, duplicating and reordering share one wrapper that refreshes all sheets
 * afterwards, even if the change throws. This object may be destroyed during a wait, so each
 * coroutine holds a QPointer to itself and tests it before using a member again.
 */
#include "editor/page/page_commands.h"

#include "actions/actions.h"
#include "editor/controls/context/page_selection_toolbar.h"
#include "editor/editor.h"
#include "editor/sheet_manager/preview/pages_preview_list.h"
#include "editor/sheet_manager/sheet_list.h"
#include "editor/sheet_manager/sheet_manager.h"
#include "editor/sheet_manager/sheet_scroll_viewer.h"
#include "services/dictionary.h"
#include "services/message_service.h"
#include "sheet/sheet.h"

#include <QPointer>
#include <QScopeGuard>

#include <algorithm>
#include <functional>
#include <map>

namespace pavilune::editor {

PageCommands::PageCommands(Editor& editor)
    : _list(*new PagesPreviewList), _sheets(editor.Sheets()), _session(editor.Session()), _commands(editor.Commands())
{
    editor.Layout().SetPagePane(&_list);
    connect(&editor.Keys(), &Keyboard::Escape, &_list, &PagesPreviewList::Escape);
    // While several pages are being picked in the list, this command leaves the content of the
    // sheets unselected.
    _commands.Bind(Command::SelectAll, [this] {
        if (!_list.IsMultiSelection())
            _sheets.SelectAll();
    });
    FollowPages();

    auto* bar = new PageSelectionToolbar;
    editor.Layout().AddContextBar(bar);
    connect(bar, &PageSelectionToolbar::Click, this, &PageCommands::Run);
    // Outside multi-selection the counter is set to 0, even though a single page may be marked.
    connect(&_list, &PagesPreviewList::SelectionChanged, this, [this, bar] {
        bar->SetCounter(_list.IsMultiSelection() ? int(_list.GetSelectedPageIndexes().size()) : 0);
    });

    connect(&_list, &PagesPreviewList::PageAction, this, &PageCommands::Run);
    connect(&_list, &PagesPreviewList::CurrentPageChanged, this,
            [this](int index) { _sheets.GetScrollViewer().ScrollToPage(index); });
    // The order is copied into the task, which can outlive the reference that the signal passes.
    connect(&_list, &PagesPreviewList::PageReorder, this, [this](const Pages& order) {
        _commands.Run(Preparation::Alone, std::bind(&PageCommands::ReorderAsync, this, order));
    });
}

void PageCommands::FollowPages()
{
    PageImages* rows = &_list.Pages();
    connect(&_sheets, &SheetManager::Cleared, this, [rows] { rows->Clear(); });
    connect(&_sheets, &SheetManager::PageAdded, this,
            [rows](const Sheet* sheet) { rows->Add(sheet->SaveIndex(), sheet->File()); });
    connect(&_sheets, &SheetManager::PageUpdated, this,
            [rows](const Sheet* sheet) { rows->Update(sheet->SaveIndex(), sheet->File()); });
    // The selection is ended before the rows go, because its indexes count the old rows.
    connect(&_sheets, &SheetManager::PagesRemoved, this, [this](const Pages& pages) {
        _list.Escape();
        _list.Pages().Remove(pages);
    });
    connect(&_sheets, &SheetManager::FileInserted, this, [this] { _sheets.GetSheetList().RefreshAllSheets(); });
    connect(&_sheets, &SheetManager::PaperChanged, this, [this] { _list.SetPaper(_sheets.GetPaperThumbnail()); });
    connect(&_sheets, &SheetManager::ViewChanged, &_list, &PagesPreviewList::SetSelected);
}

// Tags fall into two groups: outputs are run after a save by the runner, changes are run alone.
// Both get the note or pages as they were at the click, since std::bind copies them.
void PageCommands::Run(const QString& tag)
{
    static const std::map<QString, Task<> (*)(NotePtr, Pages)> outputs{{"ExportPDF", Actions::ExportPagesToPDFAsync},
                                                                       {"Email", Actions::EmailPagesAsync},
                                                                       {"Share", Actions::SharePagesAsync},
                                                                       {"Print", Actions::PrintPagesAsync}};
    // These save for themselves, and most go ahead when that fails: deleting pages may be what makes room.
    static const std::map<QString, Task<> (PageCommands::*)(Pages)> changes{
        {"Delete", &PageCommands::DeleteAsync},
        {"Duplicate", &PageCommands::DuplicateAsync},
        {"Insert", &PageCommands::InsertAsync},
        {"Refresh", &PageCommands::RefreshAsync}};

    // Leaving on an empty selection also guarantees InsertAsync a first element to read.
    const Pages pages = _list.GetSelectedPageIndexes();
    if (pages.empty())
        return;
    if (tag == "Clear")
        _list.Escape();
    else if (outputs.contains(tag))
        _commands.Run(Preparation::Save, std::bind(outputs.at(tag), _session.CurrentNote(), pages));
    else if (changes.contains(tag))
        _commands.Run(Preparation::Alone, std::bind(changes.at(tag), this, pages));
}

Task<> PageCommands::RenumberAsync(Task<> change)
{
    const QPointer self(this);
    // A guard rather than a last statement, so that the sheets are refreshed even when the change
    // throws partway.
    const QScopeGuard refresh([self] {
        if (self)
            self->_sheets.GetSheetList().RefreshAllSheets();
    });
    co_await change;
    // The note's paper is read from its first page. Until a new first page has it, a crash would lose it.
    if (const Sheet* first = self ? _sheets.GetSheetList().Get(0) : nullptr; first && !first->GetStatus().IsUpToDate())
        Spawn(_sheets.AutoSaveAsync());
}

Task<> PageCommands::DeleteAsync(Pages pages)
{
    const QPointer self(this);
    // What goes to the trash is then the page as the user last saw it.
    co_await _session.SaveAsync();
    // The question is skipped when every chosen page is empty, as nothing would be lost.
    if (self && !_sheets.AllEmptySheets(pages)) {
        const QString question =
            Dictionary::GetString(pages.size() == 1 ? "DeletePageConfirmation" : "DeletePagesConfirmation");
        if (!co_await MessageService::ConfirmDangerAsync({}, question, Dictionary::GetString("OkButton/Content"),
                                                         Dictionary::GetString("Cancel")))
            co_return;
    }
    if (self)
        co_await RenumberAsync(_sheets.RemoveSheetsAsync(pages));
}

// Copies are made from the page files, so unlike DeleteAsync this stops when the save is
// incomplete.
Task<> PageCommands::DuplicateAsync(Pages pages)
{
    const QPointer self(this);
    if (!co_await _session.SaveForCommandAsync() || !self)
        co_return;
    co_await RenumberAsync(_sheets.ClonePagesAsync(pages));
    if (self)
        _list.Escape();
}

Task<> PageCommands::InsertAsync(Pages pages)
{
    const QPointer self(this);
    co_await _session.SaveAsync();
    // The new page goes behind the first index in the selection: for pages {2, 5} it is inserted
    // at 3.
    if (self)
        co_await _sheets.InsertNewSheetAndNotifyAsync(pages.front() + 1);
}

Task<> PageCommands::RefreshAsync(Pages)
{
    const QPointer self(this);
    co_await _session.SaveAsync();
    if (self)
        _sheets.GetSheetList().RefreshAllSheets();
}

// Each element of `order` is the old index of the page that moves to that position. The list is
// rearranged at once, and the files follow.
Task<> PageCommands::ReorderAsync(Pages order)
{
    // This must be worked out before the rows change. With row 2 marked and the order {2, 0, 1} it
    // gives 0, the page's new position.
    const QPointer self(this);
    // The page that was marked stays so, and stays on screen, wherever it goes.
    const auto shown = std::ranges::find(order, _list.currentIndex().row()) - order.begin();
    _list.Pages().Reorder(order);
    _list.SetSelected(int(shown));
    co_await RenumberAsync(_sheets.ReorderPageAsync(order));
    // Scrolls only if the marked page has moved: 0 in the example above, where order[0] is 2. A
    // marked row that is not in `order` gives its size, which the bounds test keeps from being
    // used as an index.
    if (self && shown < std::ssize(order) && order[shown] != shown)
        _sheets.GetScrollViewer().ScrollToPage(int(shown));
}

} // namespace pavilune::editor
