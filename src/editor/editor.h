// The page on which a note is written. It only joins its parts, which lie in page/: the layout, the note session, the
// commands with their keys, and autosave. The main window owns it.
#pragma once

#include "editor/page/auto_save.h"
#include "editor/page/command_runner.h"
#include "editor/page/editor_layout.h"
#include "editor/page/keyboard.h"
#include "editor/page/note_session.h"
#include "platform/ui/page.h"

namespace pavilune::editor {

class Editor : public Page {
    Q_OBJECT

public:
    /// With `awaitsFile` it opens no note when it is first shown, since OpenWith is about to be called.
    explicit Editor(bool awaitsFile = false);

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

    Task<> BrowseAsync();
    void OnNoteOpened();
    void ShowNoteName();
    void ShowSavedState();
    void TogglePagePane();

    EditorLayout* _layout = new EditorLayout;
    NoteSession _session{*_layout};
    CommandRunner _commands{_session};
    AutoSave _autoSave{Sheets()};
    Keyboard _keyboard{*this};
    bool _awaitsFile;
};

} // namespace pavilune::editor
