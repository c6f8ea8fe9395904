/*
 * Binds commands to their effects and passes news from the controls, the session and the sheets on
 * to the layout. Keys, toolbar, menu, save button and the name in the title all end in the same
 * command runner, which runs what the Bind methods have registered. A note opens between the
 * session's Opening and Opened signals, and _opening spans that time. OnSettingsUpdated brings
 * pages and theme into line, both for a changed setting and for a newly opened note.
 */
#include "editor/editor.h"

#include "base/color_helper.h"
#include "editor/controls/action_menu.h"
#include "editor/controls/damaged_page_notice.h"
#include "editor/controls/file_toolbar.h"
#include "editor/controls/note_title.h"
#include "editor/controls/save_button.h"
#include "editor/page/output_commands.h"
#include "editor/page/program_commands.h"
#include "editor/sheet_manager/sheet_list.h"
#include "editor/sheet_manager/sheet_manager.h"
#include "editor/sheet_manager/sheet_scroll_viewer.h"
#include "platform/ui/theme.h"
#include "setting/settings.h"
#include "sheet/history/history.h"

#include <QPointer>
#include <QVBoxLayout>

#include <utility>

namespace pavilune::editor {
namespace {

constexpr double ArrowKeyStep = 200;
/// The time that the window gets to settle before a file is fitted into it.
constexpr std::chrono::milliseconds HandOverDelay{1000};

} // namespace

// The members are built before this body, in the order of their declaration. _layout must stay the
// first of them, since the session, SaveAs and AutoSave are handed the layout or its sheets.
Editor::Editor(StorageFile startFile) : _startFile(std::move(startFile))
{
    auto* whole = new QVBoxLayout(this);
    whole->setContentsMargins({});
    whole->addWidget(_layout);
    setFocusProxy(_layout);

    History::Init();

    BindNoteCommands();
    BindViewCommands();
    BindOutputCommands(*this);
    BindProgramCommands(*this);
    ConnectControls();
    ConnectSheets();
}

void Editor::BindNoteCommands()
{
    _commands.Bind(Command::New, [this] { return _session.NewAsync(); });
    _commands.Bind(Command::Import, [this] { return _session.ImportAsync(); });
    _commands.Bind(Command::Insert, [this] { return _session.InsertAsync(); });
    _commands.Bind(Command::Browse, [this] { return BrowseAsync(); });
    _commands.Bind(Command::SaveAs, [this] { return _saveAs.RunAsync(); });
    _commands.Bind(Command::InsertImage, [this] { return _session.PickImageAsync(); });
    _commands.Bind(Command::Capture, [this] { return _session.CaptureAsync(); });
    _commands.Bind(Command::Undo, &History::Undo);
    _commands.Bind(Command::Redo, &History::Redo);
    _commands.Bind(Command::Cut, [this] { Sheets().SelectionCommand("Cut"); });
    _commands.Bind(Command::Copy, [this] { Sheets().SelectionCommand("Copy"); });
    _commands.Bind(Command::Paste, [this] { return Sheets().SelectionPasteAsync(); });
}

void Editor::BindViewCommands()
{
    // The bindings keep this pointer, so the viewer must last as long as they can be run.
    SheetScrollViewer* viewer = &Sheets().GetScrollViewer();
    _commands.Bind(Command::ScrollUp, [viewer] { viewer->Scroll(ArrowKeyStep); });
    _commands.Bind(Command::ScrollDown, [viewer] { viewer->Scroll(-ArrowKeyStep); });
    _commands.Bind(Command::PageUp, [viewer] { viewer->ScrollPageUp(); });
    _commands.Bind(Command::PageDown, [viewer] { viewer->ScrollPageDown(); });
    _commands.Bind(Command::FullScreen, [this] { ToggleFullScreen(); });
}

void Editor::ConnectControls()
{
    // The one way from a control to a command, so that a key, a button and a menu entry have the
    // same effect.
    const auto run = [this](Command command) { _commands.Run(command); };
    connect(&_keyboard, &Keyboard::CommandKey, this, run);
    connect(&_keyboard, &Keyboard::Escape, &Sheets(), &SheetManager::Escape);
    connect(_layout->fileToolbar, &FileToolbar::Triggered, this, run);
    connect(_layout->actionMenu, &ActionMenu::Triggered, this, run);
    // Whichever way a command was given, an open menu does not stay in front of its effect.
    connect(&_commands, &CommandRunner::Starting, _layout, &EditorLayout::CloseMenu);
    for (const FileToolbar* toolbar : {_layout->fileToolbar, _layout->actionMenu->fileMenu})
        connect(toolbar, &FileToolbar::SettingsUpdated, this, &Editor::OnSettingsUpdated);
    connect(_layout->saveButton, &SaveButton::clicked, this, [run] { run(Command::SaveAs); });
    connect(_layout->title, &NoteTitle::NameTapped, this, [run] { run(Command::SaveAs); });
    connect(_layout->title, &NoteTitle::PageTapped, this, &Editor::TogglePagePane);
    // The signal tells that the save is slow, the layout wants to know whether to enable, hence
    // the negation.
    connect(&_autoSave, &AutoSave::SlowSaveChanged, this, [this](bool slow) { _layout->EnableFileControls(!slow); });
}

void Editor::ConnectSheets()
{
    // While a note is being opened, the title names it, and counts its pages once they are all there.
    connect(&_session, &NoteSession::Opening, this, [this] {
        // Until OnNoteOpened clears this, ViewChanged leaves the title alone.
        _opening = true;
        ShowNoteName();
        _layout->title->SetPage(1, 0);
    });
    connect(&_session, &NoteSession::Opened, this, &Editor::OnNoteOpened);
    connect(&_saveAs, &SaveAs::Renamed, this, &Editor::ShowNoteName);
    connect(&Sheets(), &SheetManager::NoteRenamedOnDisk, this, &Editor::ShowNoteName);
    connect(&_commands, &CommandRunner::LeavingNote, this, [this] { Sheets().SetCurrentMode(Modes::Inking); });
    // The session is the context because ShowSavedState reads its note. The sheets belong to the
    // layout, a child widget that outlives the members of this class, and the connection must end
    // with the session.
    connect(&Sheets(), &SheetManager::StatusChanged, &_session, [this] { ShowSavedState(); });
    connect(&Sheets(), &SheetManager::CanOpenPanel, _layout, &EditorLayout::SetPagePaneOpen);
    // The index counts from 0 and the title from 1: index 2 of 5 pages is shown as page 3 of 5.
    connect(&Sheets(), &SheetManager::ViewChanged, _layout, [this](int index) {
        if (!_opening)
            _layout->title->SetPage(index + 1, Sheets().GetSheetList().GetCount());
    });
    auto* notice = new DamagedPageNotice(Sheets());
    _layout->SetNotice(notice);
    // It names where the damaged page was kept, which has moved with the note.
    connect(&_saveAs, &SaveAs::Renamed, notice, &DamagedPageNotice::Update);
}

void Editor::OnNavigatedTo()
{
    // The start file is looked at when the command runs, not now. OpenStartFileAsync empties it,
    // so a later visit opens the last note.
    _commands.RunWhenFree([this] { return _startFile ? OpenStartFileAsync() : _session.OpenLastAsync(); });
    if (!_help)
        _help = ShowDueHelp(*this);
}

Task<> Editor::OpenStartFileAsync()
{
    // The page may be destroyed during the delay, and _session with it.
    const QPointer self(this);
    // Taken out before the wait, so that the file is opened once only and the coroutine holds its
    // own copy.
    const StorageFile file = std::exchange(_startFile, {});
    co_await DelayAsync(HandOverDelay);
    if (self)
        co_await _session.OpenWithAsync(file);
}

void Editor::OpenWith(const StorageFile& file)
{
    // The file is captured by value, since the caller's reference may be gone when the command's
    // turn comes.
    _commands.RunWhenFree([this, file] { return OpenWithAsync(file); });
}

Task<> Editor::OpenWithAsync(StorageFile file)
{
    // The command that it waited for may have led to the gallery.
    if (isVisible())
        co_await _session.OpenWithAsync(file);
}

Task<> Editor::SuspendingSaveAsync()
{
    // A failed save comes back as a result, not as an exception. It is thrown from here because
    // the returned task carries no value that could tell the caller.
    const SaveResult result = co_await Sheets().SaveAsync();
    if (!result.saved)
        throw SaveFailure(result.failure);
}

Task<bool> Editor::ConfirmCloseAsync()
{
    return _session.ConfirmCloseAsync();
}

void Editor::OnSettingsUpdated()
{
    // exchange stores the current paper and returns the one shown before, so the comparison is
    // between old and new, and the next call starts from the new one.
    const bool paperChanged = std::exchange(_paperShown, SettingsCurrent::Paper()) != SettingsCurrent::Paper();
    _layout->CloseMenu();
    // Measured before the settings are applied, so that the pages are fitted again only if their
    // width has changed.
    const double width = Sheets().GetSheetList().GetStackSize().width();
    Sheets().ApplySettings();
    if (Sheets().GetSheetList().GetStackSize().width() != width)
        _layout->FitPages(false);
    Theme::SetDark(ColorHelper::IsDark(SettingsCurrent::Paper().backgroundColor));
    emit SettingsApplied();
    // Until they are saved, the files show the pages on the paper before.
    if (paperChanged && !Sheets().IsUpToDate())
        _autoSave.SaveNow();
}

Task<> Editor::BrowseAsync()
{
    const QPointer self(this);
    // If this throws, OnBrowse is not sent and the user stays with the note.
    co_await _session.PutAwayAsync();
    if (self)
        emit OnBrowse();
}

void Editor::OnNoteOpened()
{
    // Cleared first, so that view changes caused by the steps below reach the title.
    _opening = false;
    // A note comes with its own paper, which its files have.
    _paperShown = SettingsCurrent::Paper();
    // _paperShown already equals the current paper, so this finds no change of paper and leaves
    // the saving to the check below.
    OnSettingsUpdated();
    // Pages that are not yet as their files show them, such as a page from the desktop whose ink took the colours of
    // this paper, are saved at once: the page list and the gallery draw the files.
    if (!Sheets().IsUpToDate())
        _autoSave.SaveNow();
    ShowNoteName();
    _layout->title->SetPage(1, Sheets().GetSheetList().GetCount());
    // A note without files yet starts with the page pane closed.
    _layout->SetPagePaneOpen(_session.CurrentNote()->files.GetFileCount() > 0);
    // Comes after the pane has been opened or closed, as in TogglePagePane, so that the pages are
    // fitted to the final layout.
    _layout->FitPages(true);
}

void Editor::ShowNoteName()
{
    // There must be a current note here and in ShowSavedState, as both dereference it unchecked.
    _layout->title->SetName(_session.CurrentNote()->name);
    _layout->titleTop->SetName(_session.CurrentNote()->name);
    ShowSavedState();
}

void Editor::ShowSavedState()
{
    _layout->saveButton->SetSaveButtonState(*_session.CurrentNote(), Sheets().IsUpToDate());
}

void Editor::TogglePagePane()
{
    _layout->SetPagePaneOpen(!_layout->IsPagePaneOpen());
    _layout->FitPages(false);
}

} // namespace pavilune::editor
