// The rule that ties a note to its files, the page-file name, and the file operations that take a null file to
// mean that there is nothing to do. All of it is safe to call on a worker.
#pragma once

#include "platform/files/storage_item.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace pavilune {

/// Page files by page number minus one. A page that has no file is a null entry.
using PageFiles = std::vector<StorageFile>;

/// Takes page-file names apart.
namespace FileInfo {

/// "Trip" for "Trip#01.png" and for "Trip.png"; empty for a name that is neither.
QString GetName(const QString& fileName);
/// 1 for "Trip#01.png"; -1 for a name without a page number.
int GetPageNumber(const QString& fileName);

} // namespace FileInfo

namespace FileHelper {

/// A file with a higher number is no page: a note that reached up to it could not be opened.
inline constexpr int MaxPageNumber = 20'000;

/// "Trip#01.png" for the note "Trip" and the index 0. Throws Error beyond MaxPageNumber.
QString GetPageName(const QString& noteName, int index);
/// The page files of a note, as found in `folder`.
PageFiles GetFiles(const StorageFolder& folder, const QString& noteName);
/// The same for several notes, in one pass over the folder.
std::vector<PageFiles> GetFilesOfEach(const StorageFolder& folder, const QStringList& noteNames);
/// Pads `files` with null entries to at least `count`.
void AddMissingFiles(PageFiles& files, int count);

/// Whether no note or project can have this name. The empty text is no name yet, and not invalid.
bool IsInvalidName(const QString& name);
/// The reasons for that: a letter that a file name can't hold, or one that would mistake it for a page number...
bool HasInvalidLetters(const QString& name);
/// ... or more letters than leave room for a page's number: how many must go...
qsizetype ExcessLetters(const QString& name);
/// ... or a dot in front, which would hide its files from file managers and most backups.
bool IsHiddenName(const QString& name);
/// Throws Error for an empty or invalid name, or one of nothing but spaces.
void RequireValidName(const QString& name);
/// "Work > 2021" for the folder Work/2021 below the root.
QString PathToString(const QString& rootPath, const QString& folderPath);

bool IsPDF(const StorageFile& file);
bool IsZeroSize(const StorageFile& file);

/// Why a page file was kept beside its page before the page was saved over it: it could not be read whole, or another
/// program had put a version of its own in the page's place.
enum class KeptCopy { Damaged, Outside };
/// Where it is kept: ".damaged" or ".outside" after its name for the first copy, ".2.damaged" for the second and so on.
QString KeptCopyPath(const QString& pagePath, KeptCopy kind, int number);
/// Moves the kept copies of the page file at `from`, of both kinds, along with it to `to`, under the same numbers. One
/// whose place is taken by another file stays where it is, and is logged. Needs the disk.
void MoveKeptCopies(const QString& from, const QString& to);

/// Replaces a file of the same name in `folder`.
StorageFile Copy(const StorageFile& file, const StorageFolder& folder);
/// Copies under a new name that is no page's, for a page that has no place in its note yet.
StorageFile CopyToTemp(const StorageFile& file, const StorageFolder& folder);
void Delete(const StorageFile& file);
/// For files that nobody will miss: the first failure is logged and ends the deletion.
void DeleteFiles(const std::vector<StorageFile>& files);

} // namespace FileHelper
} // namespace pavilune
