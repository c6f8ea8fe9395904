/*
 * Keeps the open note as two settings, its project path and its name, and finds it again from
 * them. GetAsync prefers the object that NoteData lists, else builds one from the files on disk,
 * and returns a blank note when that has no pages. The weak openNote lets FollowLibrary redirect
 * the note without keeping it alive.
 */
#include "data/last_note.h"

#include "data/note_data.h"
#include "platform/error.h"
#include "services/logging.h"
#include "services/message_service.h"
#include "setting/settings.h"

namespace pavilune::LastNote {
namespace {

std::weak_ptr<Note> openNote;

Task<NotePtr> RebuildAsync(QString projectPath, QString name)
{
    auto note = std::make_shared<Note>(name, StorageFolder(projectPath));
    // Carries the message out of the handler, because co_await is not allowed inside a catch
    // block.
    QString problem;
    try {
        co_await note->LoadAllFilesAsync();
    } catch (const Error& failure) {
        problem = MessageOf(failure) + " - Can't open folder " + projectPath;
    }
    if (!problem.isEmpty()) {
        co_await MessageService::ShowErrorAsync(problem);
        co_return std::make_shared<Note>();
    }

    // Adds a picture named exactly after the note, unless the name contains '#' or can't be a file
    // name.
    if (!name.contains('#') && !IsForbiddenFileName(name)) {
        if (const StorageFile picture = note->projectFolder.TryGetFile(name + ".png"))
            note->SetFileInPosition(picture);
    }
    co_return note->files.GetFileCount() > 0 ? note : std::make_shared<Note>();
}

Task<NotePtr> FindAsync()
{
    const QString projectPath = Settings::ProjectPath();
    const QString name = Settings::NoteName();
    if (projectPath.isEmpty() || name.isEmpty())
        co_return std::make_shared<Note>();
    const NotePtr listed = NoteData::FindById(projectPath + '/' + name);
    if (listed && !listed->IsTempNote() && !listed->IsFolderNote())
        co_return listed;
    co_return co_await RebuildAsync(projectPath, name);
}

} // namespace

Task<NotePtr> GetAsync()
{
    NotePtr note = co_await FindAsync();
    openNote = note;
    co_return note;
}

void Set(const NotePtr& note)
{
    // The settings then keep the note stored before.
    if (!note || !note->projectFolder) {
        Logging::Message("Validation error");
        return;
    }
    openNote = note;
    Settings::ProjectPath.Set(note->projectFolder.Path());
    Settings::NoteName.Set(note->name);
}

void FollowLibrary(const StorageFolder& oldRoot, const StorageFolder& newRoot)
{
    if (const NotePtr note = openNote.lock())
        note->FollowFolder(oldRoot, newRoot);
    for (const Setting<QString>* setting : {&Settings::ProjectPath, &Settings::DefaultProjectPath}) {
        // The added slashes make only whole folder names match. With the old root /a/Notes and the
        // new one /b/Notes, /a/Notes/Trip becomes /b/Notes/Trip, while /a/Notes2 stays.
        if (const QString path = (*setting)(); (path + '/').startsWith(oldRoot.Path() + '/'))
            setting->Set(newRoot.Path() + path.mid(oldRoot.Path().size()));
    }
}

} // namespace pavilune::LastNote
