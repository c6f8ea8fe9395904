// The page files of a note, by page number minus one, kept in step with the disk. The entries are handles that the
// editor's pages share, so those see every rename. Its note owns it, and must outlive every task started here.
//
// Whatever renames, moves or adds several files happens whole or not at all, also across a crash (PageChange).
#pragma once

#include "platform/async/async.h"
#include "platform/files/storage_item.h"
#include "storage/file_helper.h"

#include <QString>

#include <functional>
#include <vector>

namespace pavilune {

class FileCollection {
public:
    /// Null entries count.
    int GetFileCount() const { return static_cast<int>(_files.size()); }
    const PageFiles& GetFiles() const { return _files; }
    /// The entries at `indexes`, in that order. Indexes beyond the end are skipped.
    PageFiles GetFiles(const std::vector<int>& indexes) const;
    /// As GetFiles, without the null entries.
    std::vector<StorageFile> GetExistingFiles() const;
    std::vector<StorageFile> GetExistingFiles(const std::vector<int>& indexes) const;
    /// Null at or beyond the end.
    StorageFile GetFile(int index) const;
    StorageFile GetFirstFile() const { return GetFile(0); }

    // These change only the list.
    void Clear();
    void AddFile(const StorageFile& file) { _files.push_back(file); }
    /// `index` must be below the count.
    void SetFile(int index, const StorageFile& file) { _files.at(index) = file; }
    /// Pads the list as needed. `pageNumber` counts from 1.
    void SetFileInPosition(const StorageFile& file, int pageNumber);
    void RemoveFileAt(int index);
    void AddMissingFiles(int count) { FileHelper::AddMissingFiles(_files, count); }
    void CopyFiles(const FileCollection& other) { *this = other; }
    /// Takes `files` as the list. Files that thereby leave it are deleted by the next renumbering.
    void ReplaceFiles(PageFiles files);

    /// The library reads no more of a note than its first page. The list is partial until all files are loaded.
    void SetFirstFileOnly(const StorageFile& file);
    bool IsPartial() const { return _partial; }
    /// Replaces the list by what `folder` holds for the note.
    Task<> LoadAllFilesAsync(StorageFolder folder, QString noteName);
    /// The same for files that the caller has looked up. Entries that name the same file stay.
    void SetLoadedFiles(PageFiles found);

    /// Deletes the files and keeps the list. Page 1 goes last, so that what a failure leaves is still a note.
    Task<> DeleteFilesAsync();
    /// Both delete the files and take their entries out.
    Task<> RemoveExtraFilesAsync(int position);
    Task<> RemoveFilesAtAsync(std::vector<int> indexes);

    // These give files the names of their places. A note is found by its first page, so when that has no file,
    // it gets an empty one.
    Task<> RenameFilesFromIndexToEndAsync(QString noteName, int index);
    /// Fails when a name is taken in `folder`.
    Task<> MoveFilesAsync(QString noteName, StorageFolder folder);
    /// Appends copies of `files`, made in `folder`. Fails when a name is taken there.
    Task<> AddCopiesAsync(PageFiles files, QString noteName, StorageFolder folder);

    /// As the pages of a note `noteName` in `folder`. The pages of such a note that were there already go to the
    /// trash first, unless one holds just what replaces it, so that the copy lands whole and alone.
    Task<> CopyFilesToFolderAsync(StorageFolder folder, QString noteName) const;
    /// Of the notes in `folder` whose names `mayBe` takes, run on a worker, the one that holds just these pages, byte
    /// for byte: an earlier copy of them. The shortest name wins. Empty when there is none.
    Task<QString> FindCopyAsync(StorageFolder folder, std::function<bool(const QString&)> mayBe) const;

private:
    Task<> RenumberAsync(PageFiles files, QString noteName, int index);

    PageFiles _files;
    std::vector<StorageFile> _dropped;
    bool _partial = false;
};

} // namespace pavilune
