// The page on which a note is written. It only joins its parts, which lie in page/: the layout, the note session, the
// commands with their keys, and autosave. The main window owns it.
#pragma once

#include "editor/page/auto_save.h"
#include "editor/page/command_runner.h"
#include "editor/page/editor_layout.h"
#include "editor/page/keyboard.h"
#include "editor/page/note_session.h"
#include "editor/page/page_commands.h"
#include "editor/page/save_as.h"
#include "editor/page/toolbars.h"
#include "platform/ui/overlay.h"
#include "platform/ui/page.h"
#include "setting/settings_current.h"

namespace pavilune::editor {

class Editor : public Page {
    Q_OBJECT

public:
    /// When it is first shown it opens `startFile`, unless that is null, in place of the last note.
    explicit Editor(StorageFile startFile = {});

    void OnNavigatedTo() override;
    void OpenWith(const StorageFile& file) override;
    Task<> SuspendingSaveAsync() override;
    Task<bool> ConfirmCloseAsync() override;

    EditorLayout& Layout() const { return *_layout; }
    SheetManager& Sheets() const { return *_layout->sheets; }
    NoteSession& Session() { return _session; }
    CommandRunner& Commands() { return _commands; }
    Keyboard& Keys() { return _keyboard; }

    /// To be called after a setting or the note's paper has changed.
    void OnSettingsUpdated();

signals:
    /// The note has been put away, and the user wants to see the library.
    void OnBrowse();
    /// A note has been opened or a setting has changed, and the pages and the theme have followed.
    void SettingsApplied();

private:
    void BindNoteCommands();
    void BindViewCommands();
    void ConnectControls();
    void ConnectSheets();

    Task<> OpenStartFileAsync();
    Task<> OpenWithAsync(StorageFile file);
    Task<> BrowseAsync();
    void OnNoteOpened();
    void ShowNoteName();
    void ShowSavedState();
    void TogglePagePane();

    EditorLayout* _layout = new EditorLayout;
    NoteSession _session{*_layout, [this] { return _saveAs.RunAsync(); }};
    SaveAs _saveAs{*_layout, _session};
    CommandRunner _commands{_session};
    AutoSave _autoSave{Sheets()};
    Keyboard _keyboard{*this};
    PageCommands _pageCommands{*this};
    std::unique_ptr<Overlay> _help;
    StorageFile _startFile;
    /// The note's paper as the pages have it.
    PaperSettings _paperShown;
    /// From the start of opening a note until it is shown.
    bool _opening = false;
    Toolbars _toolbars{*this};
};

} // namespace pavilune::editor
