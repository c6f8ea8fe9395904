// One note: the page files of one name in a project folder, or a folder that holds further notes. The library, the
// gallery and the editor share it through a NotePtr. An operation that fails throws Error and leaves it as it was.
#pragma once

#include "data/notes/file_collection.h"
#include "platform/async/async.h"
#include "platform/files/storage_item.h"
#include "platform/imaging/thumbnail.h"

#include <QDateTime>
#include <QSize>
#include <QString>

#include <memory>
#include <vector>

namespace pavilune {

class Note;
using NotePtr = std::shared_ptr<Note>;
using NoteList = std::vector<NotePtr>;

class Note : public std::enable_shared_from_this<Note> {
public:
    enum class FileType { TypeFile, TypeFolder };

    static inline const QString DefaultName = QStringLiteral("Untitled");

    /// A temporary note without pages, in the library root.
    Note();
    Note(QString noteName, StorageFolder parent);

    /// The project folder's path, "/" and the name.
    QString Id() const;
    /// Ignores case.
    bool SameId(const QString& id) const;
    bool IsFolderNote() const { return type == FileType::TypeFolder; }
    /// Not yet saved under a name.
    bool IsTempNote() const;
    bool IsInFolder(const StorageFolder& parent) const { return projectFolder == parent; }
    /// Whether the note's name or its project folder's contains `text`, ignoring case.
    bool IsFiltered(const QString& text) const;
    QString GetFileName(int index) const;

    /// The picture of the first page, or for a folder note that of the first note in it; null when there is none.
    /// Asking decodes nothing.
    Thumbnail Cover() const;
    /// To be called when the first page file has changed.
    void UpdateCover() const;

    /// A note read with the library knows only its first page until then.
    Task<> LoadAllFilesAsync();
    /// Stores a page file at the page that its name gives. A file without a number is renamed to be page 1,
    /// unless there is one.
    void SetFileInPosition(const StorageFile& file);
    /// In pixels, of the first page file that is not empty.
    QSize GetPageSize() const;

    /// Takes the file of each of the editor's pages. The next renumbering deletes the files of pages that are gone.
    void CopySheetsToFiles(PageFiles sheetFiles) { files.ReplaceFiles(std::move(sheetFiles)); }
    Task<> RenameFilesFromIndexToEndAsync(int index);

    // The library's lists follow these two.
    /// Fails when the name is taken.
    Task<> RenameAsync(QString newName);
    /// Takes the next free name when `newName` is taken in `destination`.
    Task<> MoveNoteAsync(QString newName, StorageFolder destination);

    /// Whether the note is in `ancestor` or anywhere below it.
    bool IsBelow(const StorageFolder& ancestor) const;
    /// Follows a folder above the note to where that has been moved or copied. Nothing for a note elsewhere.
    void FollowFolder(const StorageFolder& from, const StorageFolder& to);

    /// A copy on disk beside this note. It is not put into the library.
    Task<NotePtr> CloneWithNameAsync(QString cloneName);
    /// Appends copies of `pages`.
    Task<> CloneFilesAsync(PageFiles pages);
    Task<> DeleteFilesAndFolderAsync();

    QString name;
    /// Offered when the note is saved under a name.
    QString suggestedName;
    StorageFolder projectFolder;
    /// A folder note's own folder.
    StorageFolder folder;
    FileType type = FileType::TypeFile;
    /// When the first page file or the folder was created; known for the notes of the library.
    QDateTime date;
    /// Chosen in the gallery.
    bool selected = false;
    FileCollection files;

private:
    Task<> RelocateAsync(QString newName, StorageFolder destination);
    Task<> LoadMissingFilesAsync();
};

} // namespace pavilune
