#include "editor/page/note_session.h"

#include "data/app_storage_folder.h"
#include "data/last_note.h"
#include "data/note_data.h"
#include "editor/controls/camera_dialog.h"
#include "editor/controls/message.h"
#include "editor/controls/progress_overlay.h"
#include "editor/controls/save_button.h"
#include "editor/page/editor_layout.h"
#include "editor/sheet_manager/sheet_list.h"
#include "editor/sheet_manager/sheet_manager.h"
#include "platform/async/polling.h"
#include "platform/error.h"
#include "services/dictionary.h"
#include "services/logging.h"
#include "services/message_service.h"
#include "setting/settings.h"
#include "sheet/history/history.h"
#include "storage/file_picker.h"
#include "storage/temp_files.h"

#include <QPointer>

#include <algorithm>
#include <exception>
#include <utility>

namespace pavilune::editor {
namespace {

using Dictionary::GetString;

bool HasTempPages()
{
    const StorageFolder root = NoteData::RootFolder();
    return root.Exists() && !std::ranges::all_of(FileHelper::GetFiles(root, Note::DefaultName), FileHelper::IsZeroSize);
}

/// Unlike NoteData::DeleteTempFilesAsync, it spares the other files in the library's root.
Task<> DeleteTempNoteAsync()
{
    const auto note = std::make_shared<Note>();
    co_await note->DeleteFilesAndFolderAsync();
}

bool HasUnknownPages(const Note& note)
{
    if (!note.projectFolder.Exists())
        return false;
    const PageFiles found = FileHelper::GetFiles(note.projectFolder, note.name);
    return std::ssize(found) - std::ranges::count(found, StorageFile()) > std::ssize(note.files.GetExistingFiles());
}

Task<bool> ConfirmLossAsync(QString failure, QString dropKey)
{
    return MessageService::ConfirmDangerAsync(GetString("PagesNotSaved"), GetString("PagesWouldBeLost", failure),
                                              GetString(dropKey), GetString("KeepNoteOpen"));
}

} // namespace

NoteSession::NoteSession(EditorLayout& layout, std::function<Task<>()> saveAs)
    : _layout(layout), _sheets(*layout.sheets), _saveAs(std::move(saveAs))
{
    connect(&_sheets, &SheetManager::Interrupted, this, [this] { _interrupted = true; });
    connect(&_sheets, &SheetManager::SaveFailed, this,
            [this](const QString& message) { Spawn(ShowFailureAsync(message)); });
}

Task<SaveResult> NoteSession::SaveAsync()
{
    const ProgressOverlay::Scope busy(*_layout.progressOverlay, _sheets.GetSheetList().GetCount());
    co_return co_await _sheets.SaveAsync();
}

Task<bool> NoteSession::SaveForCommandAsync()
{
    const QPointer self(this);
    const SaveResult result = co_await SaveAsync();
    // The user may have heard of the cause long ago, and must know why nothing happens now.
    if (self && !result.saved && _failuresOnScreen == 0)
        MessageService::ShowNoWait(GetString("NoteNotSaved", result.failure));
    co_return result.saved;
}

Task<bool> NoteSession::ConfirmLeaveAsync()
{
    const QPointer self(this);
    if (!PromptToSave())
        co_return co_await SaveOrConfirmLossAsync("DropPages");

    const QString answer =
        co_await Message::ShowAsync(_layout.saveButton, "UnsavedChanges", "ConsiderSaving", "Continue", "Save");
    if (self && answer == "Save")
        co_await _saveAs();
    if (!self || answer != "Continue")
        co_return false;
    // The user has given the note up, so a failure needs no second question.
    co_await SaveAsync();
    co_return true;
}

Task<bool> NoteSession::ConfirmCloseAsync()
{
    return SaveOrConfirmLossAsync("CloseAnyway");
}

Task<> NoteSession::OpenLastAsync()
{
    const QPointer self(this);
    const ProgressOverlay::Scope busy(*_layout.progressOverlay);
    const NotePtr note = co_await LastNote::GetAsync();
    if (!self)
        co_return;
    try {
        co_await LoadAsync(note);
        co_return;
    } catch (const Error& failure) {
        MessageService::ShowNoWait(MessageOf(failure));
    }
    if (self)
        co_await LoadAsync(std::make_shared<Note>());
}

Task<> NoteSession::OpenWithAsync(StorageFile file)
{
    const QPointer self(this);
    // A temporary note that is not open is shown first, so that the user knows what the question is about.
    const bool tempNoteIsOpen =
        _sheets.GetSheetList().GetCount() > 0 && _currentNote->IsInFolder(NoteData::RootFolder());
    if (!tempNoteIsOpen && HasTempPages()) {
        if (!co_await SaveOrConfirmLossAsync("DropPages") || !self)
            co_return;
        co_await LoadAsync(std::make_shared<Note>());
    }
    if (!self)
        co_return;
    const bool wasTemporary = _currentNote->IsTempNote();
    const bool leaves = co_await ConfirmLeaveAsync();
    // Unlike a command, the file is not at hand to be asked for again once the note has got its name.
    if (self && (leaves || (wasTemporary && !_currentNote->IsTempNote() && _sheets.IsUpToDate())))
        co_await ImportFileAsync(file, DeleteTempNoteAsync);
}

Task<> NoteSession::NewAsync()
{
    const QPointer self(this);
    const ProgressOverlay::Scope busy(*_layout.progressOverlay);
    co_await MakeRoomAsync(NoteData::DeleteTempFilesAsync);
    if (!self)
        co_return;
    SetCurrentNote(std::make_shared<Note>());
    co_await _sheets.NewAsync(_currentNote);
    if (!self)
        co_return;
    emit Opened();
    emit Begun();
}

Task<> NoteSession::ImportAsync()
{
    const QPointer self(this);
    const StorageFile file = co_await FilePicker::SelectImageOrPDFAsync();
    if (self && file)
        co_await ImportFileAsync(file, NoteData::DeleteTempFilesAsync);
}

Task<> NoteSession::PutAwayAsync()
{
    const NotePtr note = _currentNote;
    const ProgressOverlay::Scope busy(*_layout.progressOverlay);
    co_await ClearAndDeleteTempFilesAsync(NoteData::DeleteTempFilesAsync);
    NoteData::UpdateNote(*note);
}

Task<> NoteSession::InsertAsync()
{
    const QPointer self(this);
    const StorageFile file = co_await FilePicker::SelectImageOrPDFAsync();
    if (!self || !file)
        co_return;
    const ProgressOverlay::Scope busy(*_layout.progressOverlay, 1);
    co_await _sheets.InsertFileAsync(file);
}

Task<> NoteSession::PickImageAsync()
{
    const QPointer self(this);
    const StorageFile file = co_await FilePicker::SelectImageAsync();
    if (self)
        co_await InsertImageAsync(file);
}

Task<> NoteSession::InsertImageAsync(StorageFile file)
{
    const ProgressOverlay::Scope busy(*_layout.progressOverlay);
    co_await _sheets.InsertImageAsync(file);
}

Task<> NoteSession::CaptureAsync()
{
    const QPointer self(this);
    CameraDialog dialog(Camera::Load());
    const StorageFile photo = co_await dialog.CaptureAsync();
    if (self && photo)
        co_await InsertImageAsync(photo);
}

Task<> NoteSession::MoveLibraryAsync(StorageFolder newRoot)
{
    const QPointer self(this);
    if (!newRoot || newRoot == NoteData::RootFolder())
        co_return;
    // Pages that can't be written stay changed, and get their chance in the new place.
    co_await SaveAsync();
    if (!self)
        co_return;
    const ProgressOverlay::Scope busy(*_layout.progressOverlay);
    std::exception_ptr failure;
    try {
        co_await _sheets.WithFilesAtRestAsync(
            [newRoot] { return AppStorageFolder::UpdateRootFolderCheckingConflictsAsync(newRoot); });
    } catch (const Error&) {
        // It may be from reading the library in its new place.
        failure = std::current_exception();
    }
    if (self && NoteData::RootFolder() == newRoot && _sheets.IsUpToDate())
        co_await FollowLibraryAsync();
    if (failure)
        std::rethrow_exception(failure);
}

Task<> NoteSession::FollowLibraryAsync()
{
    const bool leftBehind = !NoteData::RootFolder().Contains(_currentNote->projectFolder);
    // An empty note has no reason to stay behind in the old place.
    if (leftBehind && _currentNote->IsTempNote() && !PromptToSave())
        co_await LoadAsync(std::make_shared<Note>());
    // It was not copied, and goes on being saved where the gallery doesn't look.
    else if (leftBehind)
        MessageService::ShowNoWait(GetString("NoteLeftBehind", _currentNote->name, _currentNote->projectFolder.Path()));
    // The new place had pages under the note's name, which its next save would overwrite unseen.
    else if (HasUnknownPages(*_currentNote))
        co_await LoadAsync(_currentNote);
}

Task<> NoteSession::LoadAsync(NotePtr note)
{
    return LoadAsync(std::move(note), _currentNote);
}

Task<> NoteSession::LoadAsync(NotePtr note, NotePtr before)
{
    const QPointer self(this);
    // Only a counted dialog can be cancelled, and the new note that follows would take a temporary note's place.
    const ProgressOverlay::Scope busy(*_layout.progressOverlay, note->IsTempNote() ? 0 : Settings::CacheSize + 1);
    History::Init();
    co_await _sheets.InitializeAsync();
    if (!self)
        co_return;
    SetCurrentNote(note);
    co_await _sheets.LoadAsync(note);
    if (self)
        co_await FinishOpeningAsync(before);
}

Task<> NoteSession::ImportFileAsync(StorageFile file, Deletion deletion)
{
    const QPointer self(this);
    const ProgressOverlay::Scope busy(*_layout.progressOverlay, 1);
    // Making room may delete the very file.
    if (file.Parent().Contains(NoteData::RootFolder()) && NoteData::RootFolder().Contains(file))
        file = co_await RunOnWorker([path = file.Path()] { return TempFiles::CopyToTempFolder(StorageFile(path)); });
    if (self)
        co_await MakeRoomAsync(deletion);
    if (!self)
        co_return;
    SetCurrentNote(std::make_shared<Note>());
    try {
        co_await _sheets.ImportFileAsync(_currentNote, file);
    } catch (const Error& failure) {
        MessageService::ShowNoWait(MessageOf(failure));
    }
    if (self)
        co_await FinishOpeningAsync(nullptr);
}

Task<> NoteSession::MakeRoomAsync(Deletion deletion)
{
    const QPointer self(this);
    co_await ClearAndDeleteTempFilesAsync(deletion);
    if (!self || !HasTempPages())
        co_return;
    // A new note would mix with the pages that are left.
    co_await LoadAsync(_currentNote);
    throw Error(GetString("TempPagesStay", NoteData::RootFolder().Path()));
}

Task<> NoteSession::ClearAndDeleteTempFilesAsync(Deletion deletion)
{
    co_await _sheets.ClearAsync();
    History::Init();
    try {
        co_await deletion();
    } catch (const Error& failure) {
        Logging::Message(MessageOf(failure));
    }
}

Task<> NoteSession::FinishOpeningAsync(NotePtr before)
{
    if (!std::exchange(_interrupted, false)) {
        emit Opened();
        co_return;
    }
    // The user gave up waiting, and is taken back to the note that was open, which was saved before it was left. A
    // note that has gone from the library meanwhile would come back empty.
    if (before && !before->IsTempNote() && before->Id().compare(_currentNote->Id(), Qt::CaseInsensitive) != 0 &&
        NoteData::FindById(before->Id()))
        co_await LoadAsync(before, nullptr);
    else
        co_await NewAsync();
}

void NoteSession::SetCurrentNote(const NotePtr& note)
{
    _currentNote = note;
    LastNote::Set(note);
    emit Opening();
}

bool NoteSession::PromptToSave() const
{
    return _currentNote->IsTempNote() && !_sheets.GetSheetList().IsEmpty();
}

Task<bool> NoteSession::SaveOrConfirmLossAsync(QString dropKey)
{
    const QPointer self(this);
    const SaveResult result = co_await SaveAsync();
    if (result.saved || !self)
        co_return result.saved;
    co_await FailuresReadAsync();
    if (!self)
        co_return false;
    co_return co_await ConfirmLossAsync(result.failure, dropKey);
}

Task<> NoteSession::ShowFailureAsync(QString message)
{
    const QPointer self(this);
    ++_failuresOnScreen;
    co_await MessageService::ShowErrorAsync(message);
    if (self)
        --_failuresOnScreen;
}

Task<> NoteSession::FailuresReadAsync()
{
    const QPointer self(this);
    co_await WaitWhileAsync([self] { return self && self->_failuresOnScreen > 0; });
}

} // namespace pavilune::editor
