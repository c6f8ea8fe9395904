/*
 * Carries out on disk what callers ask of file and folder handles. An operation reads the path
 * from the string that copies of a handle share, and a move writes the new path there as its last
 * step, so one that throws leaves the handles at the old place. Names given by callers go through
 * ChildPath before they become paths. A move tries a plain rename first, and copies and then
 * removes only between disks. Discard tries the trash and falls back to permanent removal.
 */
#include "platform/files/storage_item.h"

#include "platform/files/app_folders.h"
#include "platform/files/file_error.h"
#include "platform/files/safe_write.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QUrl>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace pavilune {
namespace {

// QDir::System brings in broken links, which a listing would otherwise omit. CopyTree needs them,
// since the source is removed after the copy.
constexpr auto Everything = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;

bool IsTaken(const QString& path)
{
    // exists() follows links and is false for a broken one, which still occupies the name; hence
    // the second question.
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

void RequireFree(const char* action, const QString& path, Collision collision)
{
    if (collision == Collision::Fail && IsTaken(path))
        throw FileError(action, path, qt_error_string(EEXIST));
}

// Follows links in the part of the path that exists and only tidies the rest, so a target that is
// yet to be made can be compared too. If /a/link leads to /b, /a/link/new.txt becomes /b/new.txt.
// On failure the path comes back as it was.
QString Resolved(const QString& path)
{
    std::error_code failure;
    const auto resolved = std::filesystem::weakly_canonical(path.toStdU16String(), failure);
    return failure ? path : QString::fromStdU16String(resolved.u16string());
}

QString FolderOf(const QString& path)
{
    return QFileInfo(path).absolutePath();
}

/// False when the two places are on different disks.
bool RenameOnDisk(const QString& from, const QString& to)
{
    // rename() replaces a file at `to` without asking, so callers run RequireFree beforehand.
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0) {
        if (errno == EXDEV)
            return false;
        throw FileError("move", from);
    }
    // The new name is made durable before the removal of the old one. Within a single folder one
    // sync covers both.
    SyncFolder(FolderOf(to));
    if (FolderOf(from) != FolderOf(to))
        SyncFolder(FolderOf(from));
    return true;
}

// Takes a link away without touching its target. A path where nothing exists is no failure, so it
// can also clear up after a copy that never began.
void Remove(const QString& path)
{
    std::error_code failure;
    std::filesystem::remove_all(path.toStdU16String(), failure);
    if (failure)
        throw FileError("delete", path, qt_error_string(failure.value()));
}

/// Removing a tree stops at its first read-only folder, and by then a part of it would be gone for good.
void RequireRemovable(const QFileInfo& item)
{
    // Removing an item changes the folder that holds it, so that folder must be writable, not the
    // item. An empty read-only folder therefore passes, while one with an entry is refused when
    // the recursion reaches the entry.
    if (!QFileInfo(item.absolutePath()).isWritable())
        throw FileError("delete", item.filePath(), qt_error_string(EACCES));
    if (item.isDir() && !item.isSymLink()) {
        for (const QFileInfo& entry : QDir(item.filePath()).entryInfoList(Everything))
            RequireRemovable(entry);
    }
}

// False also when either place can't be examined, so an unknown disk counts as a different one.
bool IsSameDisk(const QString& first, const QString& second)
{
    struct stat one{};
    struct stat two{};
    return ::stat(QFile::encodeName(first).constData(), &one) == 0 &&
           ::stat(QFile::encodeName(second).constData(), &two) == 0 && one.st_dev == two.st_dev;
}

/// Whether the folder is one that only its owner, the user, can enter, and no link.
bool IsOwnFolder(const QString& path)
{
    struct stat info{};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISDIR(info.st_mode) &&
           info.st_uid == ::getuid() && (info.st_mode & 0777) == 0700;
}

/// The trash that the desktop shows for `item`, as the freedesktop.org specification places it: the home one for the
/// home's disk, otherwise one at the top of the item's own disk. Empty when there can be none.
QString TrashFor(const QFileInfo& item)
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // The item's folder is compared, not the item, because a link may lead to another disk. The
    // disks must match because MoveToTrash uses a plain rename, which can't cross them.
    if (QDir().mkpath(data) && IsSameDisk(item.absolutePath(), data))
        return data + "/Trash";
    const QString top = QStorageInfo(item.absolutePath()).rootPath();
    const QString user = QString::number(::getuid());
    // A trash that all users share is a sticky folder, with one folder for each of them.
    if (struct stat shared{}; ::lstat(QFile::encodeName(top + "/.Trash").constData(), &shared) == 0 &&
                              S_ISDIR(shared.st_mode) && (shared.st_mode & S_ISVTX))
        return top + "/.Trash/" + user;
    // For user 1000 on a disk mounted at /mnt/usb this is /mnt/usb/.Trash-1000. The result of
    // mkdir is ignored because the folder may exist already; IsOwnFolder then judges whatever is
    // there.
    const QString own = top + "/.Trash-" + user;
    ::mkdir(QFile::encodeName(own).constData(), 0700);
    return IsOwnFolder(own) ? own : QString();
}

/// Unlike QFile::moveToTrash, which tries one name after another for as long as the trash can't be written, it
/// gives up: on a full or read-only disk, for instance.
bool MoveToTrash(const QFileInfo& item)
{
    const QString trash = TrashFor(item);
    if (trash.isEmpty())
        return false;
    // The trash itself comes first, since mkdir makes one level at a time.
    for (const QString& folder : {trash, trash + "/files", trash + "/info"}) {
        if (::mkdir(QFile::encodeName(folder).constData(), 0700) != 0 && errno != EEXIST)
            return false;
    }
    // Percent-encoding keeps a line break in a name from ending the Path line early. The slashes
    // stay as they are.
    const QByteArray info =
        "[Trash Info]\nPath=" + QUrl::toPercentEncoding(item.absoluteFilePath(), "/") +
        "\nDeletionDate=" + QDateTime::currentDateTime().toString("yyyy-MM-ddThh:mm:ss").toLatin1() + '\n';
    // Tries "note.txt", then "note.txt-1", "note.txt-2" and so on. Only a taken name leads to
    // another round; other failures end the search.
    for (int number = 0;; ++number) {
        const QString name = item.fileName() + (number == 0 ? QString() : '-' + QString::number(number));
        const QString trashed = trash + "/files/" + name;
        // The rename below would silently replace an item trashed earlier under this name.
        if (IsTaken(trashed))
            continue;
        const QByteArray infoPath = QFile::encodeName(trash + "/info/" + name + ".trashinfo");
        // O_EXCL makes creating the info file the claim on the name, so two programs can't both
        // get it. That is why it precedes the rename.
        const int file = ::open(infoPath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (file < 0 && errno == EEXIST)
            continue;
        if (file < 0)
            return false;
        const bool written = ::write(file, info.constData(), info.size()) == info.size();
        // close() stands first so that the descriptor is released even after a short write. The
        // item moves only once its info is written, and if anything fails the info goes again and
        // the item stays where it was.
        if (::close(file) != 0 || !written ||
            std::rename(QFile::encodeName(item.absoluteFilePath()).constData(),
                        QFile::encodeName(trashed).constData()) != 0) {
            ::unlink(infoPath.constData());
            return false;
        }
        return true;
    }
}

// A disk that can't be queried counts as writable, which leaves the error to the operation that
// follows.
bool IsReadOnlyDisk(const QString& path)
{
    struct statvfs disk{};
    return ::statvfs(QFile::encodeName(path).constData(), &disk) == 0 && (disk.f_flag & ST_RDONLY);
}

/// A folder may be a disk of its own, and a link is not where it leads.
bool IsOnReadOnlyDisk(const QFileInfo& item)
{
    return IsReadOnlyDisk(item.absolutePath()) || (!item.isSymLink() && IsReadOnlyDisk(item.absoluteFilePath()));
}

void Discard(const QString& path)
{
    // Deleting what is already gone counts as success.
    if (!IsTaken(path))
        return;
    const QFileInfo item(path);
    // This has to precede the trash, because a false from MoveToTrash leads on to permanent
    // removal.
    if (IsOnReadOnlyDisk(item))
        throw FileError("delete", path, qt_error_string(EROFS));
    // The slash keeps a neighbour such as "cache-old" from passing for something inside "cache".
    const bool temporary = path.startsWith(AppFolders::CachePath() + '/');
    // Any reason for which the trash can't take the item ends here, not only a missing trash. The
    // whole tree is checked before the first entry goes.
    if (temporary || !MoveToTrash(item)) {
        RequireRemovable(item);
        Remove(path);
    }
}

template <typename Item>
std::vector<Item> List(const QString& path, QDir::Filter kind)
{
    const QDir folder(path);
    // An unreadable folder would otherwise list as an empty one.
    if (!folder.exists() || !folder.isReadable())
        throw FileError("open the folder", path, qt_error_string(folder.exists() ? EACCES : ENOENT));

    std::vector<Item> items;
    for (const QString& name : folder.entryList(kind | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name)) {
        if (!IsStagedName(name))
            items.emplace_back(folder.filePath(name));
    }
    return items;
}

void CopyTree(const QFileInfo& source, const QString& to)
{
    // Links come first because isDir() follows them: a link to a folder would be copied as a whole
    // tree, and one to a folder above it would never end.
    if (source.isSymLink()) {
        if (!QFile::link(source.symLinkTarget(), to))
            throw FileError("copy", source.filePath());
    } else if (source.isDir()) {
        // An unreadable folder would be copied as empty, and StorageFolder::Move would then remove
        // the source. mkdir also fails when `to` exists, so trees are never merged.
        if (!source.isReadable() || !QDir().mkdir(to))
            throw FileError("copy", source.filePath());
        for (const QFileInfo& entry : QDir(source.filePath()).entryInfoList(Everything))
            CopyTree(entry, to + '/' + entry.fileName());
    } else {
        SafeCopy(source.filePath(), to);
    }
}

// The gate between a caller's name and a path, used by File, Folder and both moves. A null folder
// is refused, as its empty path would put the name at the root of the disk.
QString ChildPath(const StorageFolder& folder, const QString& name)
{
    if (!folder)
        throw Error(QString("There is no folder to hold \"%1\".").arg(name));
    // A name that is on disk already may break our stricter rule, but none may lead out of the folder.
    const QString path = folder.Path() + '/' + name;
    const bool leadsElsewhere = name.isEmpty() || name == "." || name == ".." || name.contains('/');
    // A null character would end the path early in system calls: "a", null, "b" would reach the
    // disk as "a".
    if (leadsElsewhere || name.contains(QChar::Null))
        throw Error(QString("\"%1\" can't be the name of a file or folder.").arg(name));
    return path;
}

} // namespace

// A relative path is fixed against the current folder at this moment, and "..", doubled slashes
// and a final slash are resolved as text. Each call makes a new shared string, so two handles
// built separately from one path don't follow each other's moves.
StorageItem::StorageItem(const QString& path)
    : _path(std::make_shared<QString>(QDir::cleanPath(QDir().absoluteFilePath(path))))
{}

QString StorageItem::Path() const
{
    return _path ? *_path : QString();
}

QString StorageItem::Name() const
{
    const QString path = Path();
    return path.mid(path.lastIndexOf('/') + 1);
}

// The result is a new handle, which doesn't follow later moves of this one.
StorageFolder StorageItem::Parent() const
{
    return _path ? StorageFolder(FolderOf(*_path)) : StorageFolder();
}

QDateTime StorageItem::DateCreated() const
{
    const QFileInfo info(Path());
    // Not every file system records when a file was made; the last change then stands in.
    const QDateTime born = info.birthTime();
    return born.isValid() ? born : info.lastModified();
}

QDateTime StorageItem::DateModified() const
{
    return QFileInfo(Path()).lastModified();
}

bool StorageFile::Exists() const
{
    return QFileInfo(Path()).isFile();
}

QString StorageFile::DisplayName() const
{
    return Name().chopped(FileType().size());
}

QString StorageFile::FileType() const
{
    const QString name = Name();
    // The last dot decides: "a.tar.gz" has the type ".gz" and the display name "a.tar". Together
    // the two always give the whole name.
    const qsizetype dot = name.lastIndexOf('.');
    return dot < 0 ? QString() : name.mid(dot);
}

qint64 StorageFile::Size() const
{
    return QFileInfo(Path()).size();
}

QByteArray StorageFile::ReadAll() const
{
    QFile file(Path());
    if (!file.open(QIODevice::ReadOnly))
        throw FileError("read", Path(), file.errorString());
    QByteArray bytes = file.readAll();
    // readAll() returns what it got before an error, so only this check tells a partial file from
    // a complete one.
    if (file.error() != QFile::NoError)
        throw FileError("read", Path(), file.errorString());
    return bytes;
}

void StorageFile::Write(QByteArrayView bytes) const
{
    SafeWrite(Path(), bytes);
}

StorageFile StorageFile::Copy(const StorageFolder& folder, const QString& name, Collision collision) const
{
    StorageFile copy = folder.File(name);
    RequireFree("copy to", copy.Path(), collision);
    // Compared with links resolved, so that a file reached by two paths is still recognised as
    // itself.
    if (Resolved(copy.Path()) != Resolved(Path()))
        SafeCopy(Path(), copy.Path());
    return copy;
}

void StorageFile::Move(const StorageFolder& folder, const QString& name, Collision collision) const
{
    const QString to = ChildPath(folder, name);
    // Must come before RequireFree, which under Collision::Fail would find the name taken by the
    // file itself.
    if (to == Path())
        return;
    RequireFree("move to", to, collision);
    if (!RenameOnDisk(Path(), to)) {
        SafeCopy(Path(), to);
        Remove(Path());
    }
    SetPath(to);
}

void StorageFile::Rename(const QString& name, Collision collision) const
{
    Move(Parent(), name, collision);
}

void StorageFile::Delete() const
{
    // A missing file has size 0 too, and DeletePermanently lets it pass.
    if (Size() == 0)
        DeletePermanently();
    else
        Discard(Path());
}

void StorageFile::DeletePermanently() const
{
    QFile file(Path());
    if (IsTaken(Path()) && !file.remove())
        throw FileError("delete", Path(), file.errorString());
}

bool StorageFolder::Exists() const
{
    return QFileInfo(Path()).isDir();
}

bool StorageFolder::Contains(const StorageItem& item) const
{
    if (!*this || !item)
        return false;
    const QString folder = Resolved(Path());
    // The added slashes keep "/a/notes" from containing "/a/notes2", yet let a folder contain
    // itself. The root already ends in one.
    return (Resolved(item.Path()) + '/').startsWith(folder.endsWith('/') ? folder : folder + '/');
}

std::vector<StorageFile> StorageFolder::GetFiles() const
{
    return List<StorageFile>(Path(), QDir::Files);
}

std::vector<StorageFolder> StorageFolder::GetFolders() const
{
    return List<StorageFolder>(Path(), QDir::Dirs);
}

StorageFile StorageFolder::File(const QString& name) const
{
    return StorageFile(ChildPath(*this, name));
}

StorageFolder StorageFolder::Folder(const QString& name) const
{
    return StorageFolder(ChildPath(*this, name));
}

// Null stands only for an absent file; a name that ChildPath refuses still throws.
StorageFile StorageFolder::TryGetFile(const QString& name) const
{
    StorageFile file = File(name);
    return file.Exists() ? file : StorageFile();
}

StorageFolder StorageFolder::TryGetFolder(const QString& name) const
{
    StorageFolder folder = Folder(name);
    return folder.Exists() ? folder : StorageFolder();
}

StorageFile StorageFolder::CreateFile(const QString& name, Collision collision) const
{
    StorageFile file = File(name);
    RequireFree("create", file.Path(), collision);
    // Under Collision::Replace an existing file loses its content here.
    file.Write({});
    return file;
}

StorageFolder StorageFolder::CreateFolder(const QString& name) const
{
    StorageFolder folder = Folder(name);
    if (!folder.Exists()) {
        // Makes one level only, so the parent must exist. A file of that name isn't a folder, so
        // it gets here and makes mkdir fail. The user's umask narrows the permissions.
        if (::mkdir(QFile::encodeName(folder.Path()).constData(), ACCESSPERMS) != 0)
            throw FileError("create the folder", folder.Path());
        SyncFolder(Path());
    }
    return folder;
}

void StorageFolder::Move(const StorageFolder& folder, const QString& name) const
{
    const QString to = ChildPath(folder, name);
    if (to == Path())
        return;
    if (Contains(folder))
        throw FileError("move", Path(), "a folder can't be moved into itself");
    // Without this, rename() would silently replace an empty folder at `to`.
    RequireFree("move to", to, Collision::Fail);
    if (!RenameOnDisk(Path(), to)) {
        try {
            CopyTree(QFileInfo(Path()), to);
        } catch (const Error&) {
            // RequireFree found nothing at `to`, so what is removed here is the partial copy. The
            // source is still whole, because it goes only after CopyTree has returned.
            Remove(to);
            throw;
        }
        Remove(Path());
    }
    SetPath(to);
}

void StorageFolder::Rename(const QString& name) const
{
    Move(Parent(), name);
}

void StorageFolder::Delete() const
{
    Discard(Path());
}

void StorageFolder::DeletePermanently() const
{
    Remove(Path());
}

bool IsForbiddenFileName(const QString& name)
{
    // "a:b" is forbidden, ".hidden" is not. ChildPath doesn't apply this rule, so a caller that
    // takes a new name has to ask for it.
    return name.isEmpty() || name == "." || name == ".." || std::ranges::any_of(name, [](QChar letter) {
               return letter.category() == QChar::Other_Control || QLatin1String(R"(<>:"/\|?*)").contains(letter);
           });
}

qsizetype LettersBeyond(const QString& name, qsizetype bytes)
{
    qsizetype size = QFile::encodeName(name).size();
    qsizetype excess = 0;
    // Drops letters from the end until the rest fits, counting letters and not bytes. "aéé" takes
    // 5 bytes; for a limit of 3 one letter goes and the result is 1, for a limit of 2 it is 2.
    for (qsizetype end = name.size(); size > bytes && end > 0; ++excess) {
        // A letter beyond the basic plane is two code units, and goes whole.
        const qsizetype length = end >= 2 && name[end - 1].isLowSurrogate() ? 2 : 1;
        end -= length;
        size -= QStringView(name).sliced(end, length).toUtf8().size();
    }
    return excess;
}

} // namespace pavilune
