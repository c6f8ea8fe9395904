// Reads the library's folders on a worker, in one pass. It reads names, and the dates of first pages; no picture.
#pragma once

#include "data/notes/note.h"
#include "platform/async/async.h"
#include "platform/files/storage_item.h"

#include <QStringList>

#include <vector>

namespace pavilune {

struct ScannedFolder {
    StorageFolder folder;
    /// By name.
    std::vector<ScannedFolder> subfolders;
};

struct LibraryScan {
    enum class Kind {
        /// The folders in the root are projects, and its files are no notes.
        Library,
        /// A project or a folder note.
        Project,
        FoldersOnly
    };

    /// Throws Error when `root` itself can't be read.
    static Task<LibraryScan> RunAsync(StorageFolder root, Kind kind);

    ScannedFolder root;
    NoteList notes;
    /// Why something below the root was left out.
    QStringList problems;
};

} // namespace pavilune
