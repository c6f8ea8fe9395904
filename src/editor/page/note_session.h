// Which note is open, and every way in which one comes and goes: the last note, a new one, an import, leaving for the
// gallery, closing. No page is dropped unsaved without a question. The editor page owns it.
#pragma once

#include "data/notes/note.h"
#include "editor/sheet_manager/save_result.h"
#include "platform/async/async.h"
#include "platform/files/storage_item.h"

#include <QObject>

#include <functional>

namespace pavilune::editor {

class EditorLayout;
class SheetManager;

class NoteSession : public QObject {
    Q_OBJECT

public:
    /// `saveAs` lets the user name the open note.
    NoteSession(EditorLayout& layout, std::function<Task<>()> saveAs);

    /// Never null.
    const NotePtr& CurrentNote() const { return _currentNote; }

    // Saving

    /// Ends typing and selecting, and writes every changed page. A failure has been shown to the user.
    Task<SaveResult> SaveAsync();
    /// The same before a command that reads the page files. False, with a message, when they are not complete.
    Task<bool> SaveForCommandAsync();
    /// Offers to name a temporary note, saves, and asks about pages that can't be written. False keeps the note.
    Task<bool> ConfirmLeaveAsync();
    /// A temporary note outlasts the program, so this asks only about pages that can't be written.
    Task<bool> ConfirmCloseAsync();

    // Opening

    Task<> OpenLastAsync();
    /// Asks its own questions.
    Task<> OpenWithAsync(StorageFile file);
    // These drop the open note, and delete the temporary one: they follow ConfirmLeaveAsync.
    Task<> NewAsync();
    Task<> ImportAsync();
    /// Leaves no page open.
    Task<> PutAwayAsync();

    // Changing the open note

    /// Pages from a file that the user picks.
    Task<> InsertAsync();
    /// A picture that the user picks, onto the page on screen.
    Task<> PickImageAsync();
    /// The same with a photograph from the camera.
    Task<> CaptureAsync();
    /// Nothing for a null file.
    Task<> InsertImageAsync(StorageFile file);
    /// Saves, and takes the open note along. See AppStorageFolder::UpdateRootFolderCheckingConflictsAsync.
    Task<> MoveLibraryAsync(StorageFolder newRoot);

signals:
    /// Another note is being opened, and is the current one from now on. Its pages follow.
    void Opening();
    /// Another note is on screen, on its own paper.
    void Opened();
    /// Follows Opened for a note that NewAsync has begun.
    void Begun();

private:
    /// Deletes the files of the temporary note.
    using Deletion = Task<> (*)();

    Task<> LoadAsync(NotePtr note);
    /// Should the user cancel the load, `before` opens again when it is still in the library, else a new note.
    Task<> LoadAsync(NotePtr note, NotePtr before);
    /// Opens anew what the library's move has changed under the pages, which must all be saved.
    Task<> FollowLibraryAsync();
    Task<> ImportFileAsync(StorageFile file, Deletion deletion);
    /// Leaves no page open, and no file of a temporary note. Throws Error when such a file stays.
    Task<> MakeRoomAsync(Deletion deletion);
    Task<> ClearAndDeleteTempFilesAsync(Deletion deletion);
    /// Ends a load or an import, which the user may have interrupted.
    Task<> FinishOpeningAsync(NotePtr before);
    void SetCurrentNote(const NotePtr& note);

    /// Whether the open note is temporary and holds something.
    bool PromptToSave() const;
    /// Saves, and asks whether to drop what could not be written.
    Task<bool> SaveOrConfirmLossAsync(QString dropKey);
    Task<> ShowFailureAsync(QString message);
    Task<> FailuresReadAsync();

    EditorLayout& _layout;
    SheetManager& _sheets;
    std::function<Task<>()> _saveAs;
    NotePtr _currentNote = std::make_shared<Note>();
    bool _interrupted = false;
    int _failuresOnScreen = 0;
};

} // namespace pavilune::editor
