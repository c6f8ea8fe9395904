/*
 * Treats a note as a name in a project folder, and derives its id, page file names and place from
 * these two. RenameAsync and MoveNoteAsync settle the name first and then share RelocateAsync,
 * which changes the disk, then the members, and at last tells NoteData. The name and folder change
 * only once the disk work has succeeded, so an exception leaves them as they were. The public
 * coroutines hold a NotePtr to their own note while they wait; the private ones rely on their
 * caller's.
 */
#include "data/notes/note.h"

#include "data/library_events.h"
#include "data/note_data.h"
#include "data/notes/disk_change.h"
#include "data/notes/note_names.h"
#include "platform/files/file_error.h"
#include "storage/file_helper.h"
#include "storage/folder_helper.h"
#include "storage/image_file_helper.h"

#include <algorithm>

namespace pavilune {

Note::Note() : Note(DefaultName, NoteData::RootFolder()) {}

Note::Note(QString noteName, StorageFolder parent) : name(std::move(noteName)), projectFolder(std::move(parent)) {}

QString Note::Id() const
{
    // Name "Cat" in "/lib/Art" gives "/lib/Art/Cat". Without a project folder the name alone has
    // to do.
    return projectFolder ? projectFolder.Path() + '/' + name : name;
}

bool Note::SameId(const QString& id) const
{
    // Nearly every comparison ends at the name, which spares building the id.
    return id.endsWith(name, Qt::CaseInsensitive) && id.compare(Id(), Qt::CaseInsensitive) == 0;
}

bool Note::IsTempNote() const
{
    // Either condition is enough: a note with the default name is temporary in any project, and so
    // is any note directly in the library root.
    return name == DefaultName || IsInFolder(NoteData::RootFolder());
}

bool Note::IsFiltered(const QString& text) const
{
    // A null text matches no note. An empty one that is not null matches every note, because
    // contains finds it in any string.
    return !text.isNull() &&
           (name.contains(text, Qt::CaseInsensitive) || projectFolder.Name().contains(text, Qt::CaseInsensitive));
}

QString Note::GetFileName(int index) const
{
    return FileHelper::GetPageName(name, index);
}

Thumbnail Note::Cover() const
{
    if (!IsFolderNote())
        return ImageFileHelper::GetCover(files.GetFirstFile());
    const NoteList& notes = NoteData::Notes();
    // Folder notes are skipped, so the call below goes only one level deep. IsBelow also accepts
    // notes in subfolders.
    const auto first = std::ranges::find_if(
        notes, [this](const NotePtr& note) { return !note->IsFolderNote() && note->IsBelow(folder); });
    return first == notes.end() ? Thumbnail() : (*first)->Cover();
}

void Note::UpdateCover() const
{
    emit LibraryEvents::Instance()->NoteChanged(this);
}

Task<> Note::LoadAllFilesAsync()
{
    // Keeps the note alive should the last other NotePtr go away during the wait. For a note that
    // no shared_ptr owns this is null, and the caller has to keep it.
    const NotePtr alive = weak_from_this().lock();
    if (projectFolder && !IsFolderNote())
        co_await files.LoadAllFilesAsync(projectFolder, name);
}

Task<> Note::LoadMissingFilesAsync()
{
    if (files.IsPartial())
        co_await LoadAllFilesAsync();
}

void Note::SetFileInPosition(const StorageFile& file)
{
    int number = FileInfo::GetPageNumber(file.Name());
    // Names are made from an index that starts at 0, positions start at 1. If there is a first
    // page already, the number stays -1 and the range check below ignores the file.
    if (number == -1 && !files.GetFirstFile()) {
        file.Rename(GetFileName(0), Collision::Fail);
        number = 1;
    }
    if (number >= 1 && number <= FileHelper::MaxPageNumber)
        files.SetFileInPosition(file, number);
}

QSize Note::GetPageSize() const
{
    const auto first = std::ranges::find_if_not(files.GetFiles(), FileHelper::IsZeroSize);
    return ImageFileHelper::GetImageSize(first == files.GetFiles().end() ? StorageFile() : *first);
}

Task<> Note::RenameFilesFromIndexToEndAsync(int index)
{
    const NotePtr alive = weak_from_this().lock();
    co_await files.RenameFilesFromIndexToEndAsync(name, index);
}

Task<> Note::RenameAsync(QString newName)
{
    const NotePtr alive = weak_from_this().lock();
    if (newName == name)
        co_return;
    FileHelper::RequireValidName(newName);
    // A copy of this note is passed as leaving, so its own files don't count as taken and "cat"
    // can become "Cat". If another note is called "Dog", asking for "Dog" returns "Dog (1)", which
    // differs and throws.
    if (co_await FreeNameAsync(projectFolder, newName, {std::make_shared<Note>(*this)}) != newName)
        throw Error(QString("\"%1\" exists already in \"%2\".").arg(newName, projectFolder.Name()));
    co_await RelocateAsync(newName, projectFolder);
}

Task<> Note::MoveNoteAsync(QString newName, StorageFolder destination)
{
    const NotePtr alive = weak_from_this().lock();
    if (newName == name && IsInFolder(destination))
        co_return;
    // A name that came from another program may break our rule, and still has to move.
    if (newName != name)
        FileHelper::RequireValidName(newName);
    if (IsFolderNote() && folder.Contains(destination))
        throw FileError("move", name, "a folder can't be moved into itself");
    co_await RelocateAsync(co_await FreeNameAsync(destination, newName, {std::make_shared<Note>(*this)}), destination);
}

Task<> Note::RelocateAsync(QString newName, StorageFolder destination)
{
    // Pages that are not known yet would stay behind under the old name.
    co_await LoadMissingFilesAsync();
    const Note before = *this;
    if (IsFolderNote()) {
        const DiskChange changing;
        // The worker gets paths and builds its own handles, so it shares none with this thread.
        co_await RunOnWorker([from = folder.Path(), to = destination.Path(), newName] {
            StorageFolder(from).Move(StorageFolder(to), newName);
        });
        folder = destination.Folder(newName);
    } else {
        co_await files.MoveFilesAsync(newName, destination);
    }
    name = newName;
    projectFolder = destination;
    NoteData::NoteMoved(*this, before);
}

bool Note::IsBelow(const StorageFolder& ancestor) const
{
    const QString path = projectFolder.Path();
    const QString above = ancestor.Path();
    // The character after the prefix must be a slash: "/lib/Artists" starts with "/lib/Art", but
    // has an "i" at index 8 and is not below it. The ancestor itself counts.
    return ancestor && path.startsWith(above) && (path.size() == above.size() || path[above.size()] == '/');
}

// Changes handles only, not the disk. After a move of "/lib/A" to "/lib/B", a note in "/lib/A/x"
// gets the project folder "/lib/B/x".
void Note::FollowFolder(const StorageFolder& from, const StorageFolder& to)
{
    if (!IsBelow(from))
        return;
    // Folder handles are shared with notes and lists that may not be meant, so they are replaced, not changed.
    projectFolder = StorageFolder(to.Path() + projectFolder.Path().mid(from.Path().size()));
    if (folder)
        folder = projectFolder.Folder(folder.Name());
    // The project folder must be the new one by now, since the paths are built from it.
    for (const StorageFile& file : files.GetExistingFiles())
        file.SetPath(projectFolder.File(file.Name()).Path());
}

Task<NotePtr> Note::CloneWithNameAsync(QString cloneName)
{
    const NotePtr alive = weak_from_this().lock();
    auto clone = std::make_shared<Note>(cloneName, projectFolder);
    clone->type = type;
    if (IsFolderNote()) {
        const DiskChange changing;
        clone->folder = co_await FolderHelper::CopyAsAsync(folder, projectFolder, cloneName);
    } else {
        co_await LoadMissingFilesAsync();
        co_await clone->CloneFilesAsync(files.GetFiles());
    }
    co_return clone;
}

// The pages come by value, because a reference could dangle while the coroutine waits.
Task<> Note::CloneFilesAsync(PageFiles pages)
{
    const NotePtr alive = weak_from_this().lock();
    co_await LoadMissingFilesAsync();
    co_await files.AddCopiesAsync(pages, name, projectFolder);
}

Task<> Note::DeleteFilesAndFolderAsync()
{
    const NotePtr alive = weak_from_this().lock();
    if (IsFolderNote()) {
        const DiskChange changing;
        co_await RunOnWorker([path = folder.Path()] { StorageFolder(path).Delete(); });
    } else {
        // Asks for the files even when the list is not partial, unlike the operations that go
        // through LoadMissingFilesAsync.
        co_await LoadAllFilesAsync();
        co_await files.DeleteFilesAsync();
    }
}

} // namespace pavilune
