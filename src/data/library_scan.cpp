/*
 * Walks the folders below a root and turns file and folder names into one flat list of notes
 * beside a tree of folders. Read lists a folder and calls AddFolder for each subfolder, which
 * calls Read again, so the depth follows the disk. The kind decides where notes are looked for: a
 * Library's root holds none itself, a Project's does, and FoldersOnly yields the tree alone. A
 * subfolder that fails adds to the problems, while a failing root ends the scan.
 */
#include "data/library_scan.h"

#include "data/notes/disk_change.h"
#include "data/notes/note_names.h"
#include "data/notes/page_journal.h"
#include "platform/error.h"
#include "platform/files/safe_write.h"
#include "storage/file_helper.h"
#include "storage/folder_helper.h"

#include <QFile>
#include <QHash>

#include <algorithm>

namespace pavilune {
namespace {

const QDateTime ProgramStart = QDateTime::currentDateTimeUtc();

/// A staged file from before this run is what a crash has left of a write. Its target is intact.
void RemoveIfAbandoned(const StorageFile& staged)
{
    if (staged.DateModified() < ProgramStart)
        QFile::remove(staged.Path());
}

class Scanner {
public:
    explicit Scanner(LibraryScan::Kind kind) : _kind(kind) {}

    LibraryScan Run(const QString& rootPath)
    {
        // Settles interrupted page changes before the first listing, so that Read sees the names
        // that result.
        if (_kind == LibraryScan::Kind::Library)
            _scan.problems = PageJournal::Recover(rootPath);
        _scan.root = Read(StorageFolder(rootPath), {}, _kind == LibraryScan::Kind::Project);
        return std::move(_scan);
    }

private:
    // `passed` is a copy for each call, so it holds just the folders from the root down to this
    // one, and siblings don't count as a loop.
    ScannedFolder Read(const StorageFolder& folder, QStringList passed, bool holdsNotes)
    {
        QStringList folderNames;
        QHash<QString, QString> firstPages;
        for (const auto& [name, isFolder] : FolderHelper::List(folder.Path())) {
            if (IsStagedName(name)) {
                if (!isFolder)
                    RemoveIfAbandoned(folder.File(name));
            } else if (isFolder) {
                folderNames.append(name);
            } else if (holdsNotes && FileInfo::GetPageNumber(name) == 1) {
                const QString noteName = FileInfo::GetName(name);
                // Several files can claim page 1 of a note. The first one listed stands until the
                // name that GetPageName builds turns up, which wins whatever the order of the
                // listing.
                if (!firstPages.contains(noteName) || name == FileHelper::GetPageName(noteName, 0))
                    firstPages.insert(noteName, name);
            }
        }
        firstPages.remove({});

        ScannedFolder scanned{folder, {}};
        passed.append(folder.Path());
        for (const QString& name : Sorted(folderNames))
            AddFolder(scanned, folder.Folder(name), passed, holdsNotes);
        for (const QString& name : Sorted(firstPages.keys())) {
            const StorageFile file = folder.File(firstPages.value(name));
            AddNote(name, folder, file).files.SetFirstFileOnly(file);
        }
        return scanned;
    }

    void AddFolder(ScannedFolder& parent, const StorageFolder& folder, const QStringList& passed, bool isNote)
    {
        try {
            FolderHelper::RequireNoLoop(folder.Path(), passed);
            if (isNote) {
                Note& note = AddNote(folder.Name(), parent.folder, folder);
                note.type = Note::FileType::TypeFolder;
                note.folder = folder;
            }
            // When this throws, the folder note that was added above stays in the list, but its
            // folder is missing from the tree.
            parent.subfolders.push_back(Read(folder, passed, _kind != LibraryScan::Kind::FoldersOnly));
        } catch (const Error& failure) {
            _scan.problems.append(MessageOf(failure));
        }
    }

    Note& AddNote(const QString& name, const StorageFolder& parent, const StorageItem& item)
    {
        Note& note = *_scan.notes.emplace_back(std::make_shared<Note>(name, parent));
        note.date = item.DateCreated();
        return note;
    }

    QStringList Sorted(QStringList names) const
    {
        std::sort(names.begin(), names.end(), std::cref(_order));
        return names;
    }

    LibraryScan::Kind _kind;
    NameOrder _order;
    LibraryScan _scan;
};

} // namespace

Task<LibraryScan> LibraryScan::RunAsync(StorageFolder root, Kind kind)
{
    // The lambda may run more than once, so each run makes its own Scanner and starts with empty
    // lists.
    return DiskChange::ReadBetweenAsync([path = root.Path(), kind] { return Scanner(kind).Run(path); });
}

} // namespace pavilune
