/*
 * Holds the root folder and one flat list of notes, from which Select picks what is grouped,
 * filtered, found or removed. What the gallery shows follows from the project list: GroupNotes
 * takes the notes whose folder is listed there, so that list is refilled before grouping.
 * Deleting, merging and renaming a project await the disk first and touch the lists after, so a
 * failure on disk leaves them as they were.
 */
#include "data/note_data.h"

#include "data/group_data.h"
#include "data/library_events.h"
#include "data/library_scan.h"
#include "data/navigation.h"
#include "data/notes/disk_change.h"
#include "data/notes/note_names.h"
#include "data/project_tree.h"
#include "platform/error.h"
#include "services/logging.h"
#include "storage/file_helper.h"

#include <QSet>

#include <algorithm>

namespace pavilune::NoteData {
namespace {

StorageFolder rootFolder;
NoteList notes;

NoteList Select(const std::function<bool(const Note&)>& wanted)
{
    NoteList selected;
    std::ranges::copy_if(notes, std::back_inserter(selected), [&wanted](const NotePtr& note) { return wanted(*note); });
    return selected;
}

/// The editor's note, and one from before a reload, is another object than the library's entry for it.
bool IsSameNote(const Note& first, const Note& second)
{
    return first.name == second.name && first.type == second.type && first.IsInFolder(second.projectFolder);
}

NotePtr EntryFor(const Note& note)
{
    const auto entry = std::ranges::find_if(notes, [&note](const NotePtr& other) { return IsSameNote(*other, note); });
    return entry == notes.end() ? nullptr : *entry;
}

void RemoveNotes(const std::function<bool(const Note&)>& unwanted)
{
    // Keeps the removed notes alive to the end: the condition may refer to one of them, and the
    // list may own its last reference.
    const NoteList removed = Select(unwanted);
    std::erase_if(notes, [&unwanted](const NotePtr& note) { return unwanted(*note); });
    GroupData::Remove(removed);
}

void RemoveNote(const Note& note)
{
    RemoveNotes([&note](const Note& other) { return IsSameNote(other, note) || other.IsBelow(note.folder); });
}

void FollowFolder(const StorageFolder& from, const StorageFolder& to)
{
    for (const NotePtr& note : notes)
        note->FollowFolder(from, to);
}

} // namespace

StorageFolder RootFolder()
{
    return rootFolder;
}

void SetRootFolder(const StorageFolder& root)
{
    rootFolder = root;
}

const NoteList& Notes()
{
    return notes;
}

Task<> ReloadAllAsync()
{
    if (!rootFolder) {
        Logging::Message("Validation error");
        co_return;
    }
    LibraryScan scan = co_await LibraryScan::RunAsync(rootFolder, LibraryScan::Kind::Library);
    // The root may have been changed or reset during the scan; what was read for the old one is
    // dropped.
    if (scan.root.folder != rootFolder)
        co_return;

    std::vector<StorageFolder> projects;
    projects.reserve(scan.root.subfolders.size());
    for (const ScannedFolder& project : scan.root.subfolders)
        projects.push_back(project.folder);
    // Nothing is awaited from here to DataLoaded. GroupNotes needs both the notes and the project
    // list, so it follows them, and the signal comes when the tree is new as well.
    notes = std::move(scan.notes);
    Navigation::Clear();
    ProjectData::PopulateProjectList(projects);
    GroupNotes();
    ProjectTree::Initialize(scan.root);
    emit LibraryEvents::Instance()->DataLoaded();

    if (!scan.problems.isEmpty())
        throw Error(scan.problems.first());
}

void Reset()
{
    rootFolder = {};
    notes.clear();
    Navigation::Clear();
    ProjectData::Clear();
    GroupNotes();
    ProjectTree::Clear();
}

void GroupNotes()
{
    QSet<QString> listed;
    for (const Project& project : ProjectData::Projects())
        listed.insert(project.folder.Path());
    GroupData::GroupNotes(Select([&listed](const Note& note) { return listed.contains(note.projectFolder.Path()); }));
}

void Filter(const QString& text)
{
    if (text.isEmpty())
        GroupNotes();
    else
        GroupData::GroupNotes(Select([&text](const Note& note) { return note.IsFiltered(text); }));
}

NotePtr FindById(const QString& id)
{
    // This file system lets "Trip" and "trip" lie side by side, and a folder "Trip" beside both.
    const NoteList found = Select([&id](const Note& note) { return note.SameId(id); });
    // Pairs compare left to right and false comes before true, so an exact id goes first, and then
    // a page note beats a folder note. For "Trip", a folder note "Trip" gives (false, true) and
    // wins over a page note "trip" with (true, false).
    const auto rank = [&id](const NotePtr& note) { return std::pair(note->Id() != id, note->IsFolderNote()); };
    return found.empty() ? nullptr : std::ranges::min(found, {}, rank);
}

QString GetUniqueName(const QString& folderPath, const QString& name)
{
    // Because FindById ignores case, a note "Trip" also blocks "trip", which then becomes "trip
    // (1)".
    return FirstFreeName(name, [&folderPath](const QString& free) { return !!FindById(folderPath + '/' + free); });
}

Task<NoteList> GetAllNotesInFolderAsync(StorageFolder folder)
{
    const NoteList inFolder = Select([&folder](const Note& note) { return note.IsInFolder(folder); });
    if (inFolder.empty())
        co_return inFolder;
    QStringList names;
    for (const NotePtr& note : inFolder)
        names.append(note->name);

    // The answer is matched by position, so folder notes are looked up too and skipped only below;
    // leaving them out of `names` would give notes each other's files.
    const std::vector<PageFiles> files = co_await DiskChange::ReadBetweenAsync(
        [path = folder.Path(), names] { return FileHelper::GetFilesOfEach(StorageFolder(path), names); });
    for (size_t index = 0; index < inFolder.size(); ++index) {
        if (!inFolder[index]->IsFolderNote())
            inFolder[index]->files.SetLoadedFiles(files[index]);
    }
    co_return inFolder;
}

void InsertNote(int index, const NotePtr& note)
{
    if (!note->date.isValid())
        note->date = QDateTime::currentDateTime();
    notes.insert(notes.begin() + std::clamp<qsizetype>(index, 0, std::ssize(notes)), note);
    GroupData::Insert(note);
}

Task<> InsertIfNewAsync(NotePtr note)
{
    if (!EntryFor(*note))
        InsertNote(0, note);
    // A project that the list doesn't know makes it out of date. Refilling it from the root also
    // leaves any folder note that was entered, hence the cleared history and the new groups.
    if (!ProjectData::IsProjectFolder(note->projectFolder)) {
        co_await ProjectData::PopulateProjectListFromSubfoldersAsync(rootFolder);
        Navigation::Clear();
        GroupNotes();
    }
}

void UpdateNote(const Note& note)
{
    if (const NotePtr entry = EntryFor(note); entry && entry.get() != &note && !note.IsTempNote()) {
        entry->files.CopyFiles(note.files);
        entry->UpdateCover();
    }
}

void NoteMoved(const Note& note, const Note& before)
{
    // Looked up by the old state, which the library's entry still bears when another object was
    // renamed. When `note` is that entry itself, it already has the new name, nothing is found,
    // and `note` stands for itself in the signal.
    const NotePtr twin = EntryFor(before);
    if (twin) {
        twin->name = note.name;
        twin->projectFolder = note.projectFolder;
        twin->folder = note.folder;
        twin->files.CopyFiles(note.files);
    }
    FollowFolder(before.folder, note.folder);

    if (note.IsInFolder(before.projectFolder))
        emit LibraryEvents::Instance()->NoteChanged(twin ? twin.get() : &note);
    else
        GroupNotes();
}

Task<> DeleteTempFilesAsync()
{
    if (rootFolder)
        co_await RunOnWorker([path = rootFolder.Path()] { FileHelper::DeleteFiles(StorageFolder(path).GetFiles()); });
}

Task<> DeleteAndRemoveNoteAsync(NotePtr note)
{
    co_await note->DeleteFilesAndFolderAsync();
    RemoveNote(*note);
}

Task<> RenameNoteAsync(NotePtr note, QString name)
{
    // A note from the scan knows only its first page; the others must be known before the rename
    // to take part.
    co_await note->LoadAllFilesAsync();
    co_await note->RenameAsync(name);
    if (note->IsFolderNote())
        co_await ProjectTree::LoadDataAsync();
}

Task<> CloneNoteAsync(NotePtr note)
{
    const NotePtr clone = co_await note->CloneWithNameAsync(co_await FreeNameAsync(note->projectFolder, note->name));
    if (clone->IsFolderNote()) {
        const LibraryScan inside = co_await LibraryScan::RunAsync(clone->folder, LibraryScan::Kind::Project);
        RemoveNote(*clone); // A reload may have found it meanwhile.
        notes.insert(notes.end(), inside.notes.begin(), inside.notes.end());
    }
    InsertNote(0, clone);
}

// The pages are moved, not copied and deleted, so each of them is at every moment in a source or in the new note.
Task<> MergeAsync(QString name, NoteList sources)
{
    FileHelper::RequireValidName(name);
    // Taken before folder notes are dropped, so the result lies beside the first source even when
    // that is a folder note.
    const StorageFolder folder = sources.at(0)->projectFolder;
    std::erase_if(sources, [](const NotePtr& source) { return source->IsFolderNote(); });
    if (sources.empty())
        co_return;

    const auto merged = std::make_shared<Note>(co_await FreeNameAsync(folder, name, sources), folder);
    // Pages follow the order of the sources, gaps included: notes of 2 and 3 pages become pages 1
    // to 5.
    for (const NotePtr& source : sources) {
        co_await source->LoadAllFilesAsync();
        for (const StorageFile& file : source->files.GetFiles())
            merged->files.AddFile(file);
    }
    co_await merged->files.MoveFilesAsync(merged->name, folder);

    // Reached only when the move has succeeded. The handles are now the merged note's, so the
    // sources let go of them before they leave the library.
    for (const NotePtr& source : sources) {
        source->files.Clear();
        RemoveNote(*source);
    }
    InsertNote(0, merged);
}

Task<> DeleteProjectAsync(Project project)
{
    // While this lives, ReadBetweenAsync waits, so awaiting such a reading below would never end.
    const DiskChange changing;
    if (ProjectData::IsNewProject(project))
        co_return;
    co_await RunOnWorker([path = project.folder.Path()] { StorageFolder(path).Delete(); });
    RemoveNotes([&project](const Note& note) { return note.IsBelow(project.folder); });
    GroupData::Remove(project);
    ProjectData::Remove(project);
}

Task<> RenameProjectAsync(Project project, QString name)
{
    const DiskChange changing;
    FileHelper::RequireValidName(name);
    const StorageFolder renamed = project.folder.Parent().Folder(name);
    co_await RunOnWorker([path = project.folder.Path(), name] { StorageFolder(path).Rename(name); });
    // Notes and project must both have the new path before GroupNotes compares the two, or the
    // project's notes would drop out of the groups.
    FollowFolder(project.folder, renamed);
    ProjectData::Replace(project, renamed);
    GroupNotes();
}

} // namespace pavilune::NoteData
