// The note that the pages belong to. It lets everything that writes, renames or deletes the note's files take turns,
// and keeps their names in step with the pages' positions. SheetManager owns it.
#pragma once

#include "data/notes/note.h"
#include "platform/async/async.h"
#include "sheet/turns.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <functional>

namespace pavilune::editor {

class Cacher;
class SheetList;

class OpenNote : public QObject {
public:
    /// Watches the note's folder: soon after another program has changed a page file, and when the window is active
    /// again, each page that holds no change of the user's shows its file's new version.
    OpenNote(SheetList& list, Cacher& cacher);

    /// Starts `job` once no other is running. It is dropped when this object goes first.
    Task<> TakeTurnAsync(std::function<Task<>()> job) { return _turns.TakeAsync(std::move(job)); }
    /// The same, and no page is read meanwhile either.
    Task<> WithFilesAtRestAsync(std::function<Task<>()> job);

    /// Null while there is none. There are no pages then either.
    const NotePtr& Get() const { return _note; }
    /// False when the pages have changed places and their files have not. Saving a page then would overwrite another.
    bool FilesAreInStep() const { return _filesAreInStep; }

    // For a job that has the turn.

    void Set(NotePtr note);
    /// Runs `change` on the page list, then has the files follow. If they can't, the pages still stay as changed.
    Task<> ChangePagesAsync(std::function<void()> change);
    /// Gives every page's file the name of its position, and deletes the files of pages that are gone.
    Task<> SynchronizeAsync();
    /// Before the pages are written: takes in what another program, such as a sync tool, has done to the note's files
    /// meanwhile, and tells the user. A note whose files now all have another name follows it, so that it is not
    /// written back in two halves. A page whose file has gone is written again whole, from what is open. Pages that
    /// have been added show when the note is opened again. True when the note has another name now.
    Task<bool> FollowOutsideChangesAsync();

private:
    Task<> RenumberAsync();
    /// Keeps the watch on the folder that the note's files are in now.
    void Watch();
    Task<> TakeOutsideVersionsAsync();
    /// For a job that has the turn. Sets `later` when a page that is being written on has yet to take its file's.
    Task<> RereadChangedPagesAsync(bool* later);

    SheetList& _list;
    Cacher& _cacher;
    Turns _turns;
    NotePtr _note;
    bool _filesAreInStep = true;
    /// What the user has been told about the note's files, once each.
    QStringList _told;
    QFileSystemWatcher _watcher;
    /// Waits for a sync tool to finish its files before the pages look at them.
    QTimer _check;
};

} // namespace pavilune::editor
