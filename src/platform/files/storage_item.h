// Handles to files and folders. Copies of a handle share one path, so a rename or move through any of them is
// seen by all; pages and notes rely on that. A default handle is null. Handles belong to one thread: give a
// worker the Path(). Every operation throws Error, with a message that names the item, when it fails.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <memory>
#include <vector>

namespace pavilune {

class StorageFolder;

/// What to do when the name that an item should get is taken.
enum class Collision { Replace, Fail };

class StorageItem {
public:
    explicit operator bool() const { return _path != nullptr; }

    /// Absolute, with "/" between the names. Empty for a null handle.
    QString Path() const;
    QString Name() const;
    StorageFolder Parent() const;
    QDateTime DateCreated() const;
    QDateTime DateModified() const;

    /// Whether both name the same place now.
    bool operator==(const StorageItem& other) const { return Path() == other.Path(); }

    /// Tells every holder where the item is now, when it got there by other means than this handle.
    void SetPath(const QString& path) const { *_path = path; }

protected:
    StorageItem() = default;
    explicit StorageItem(const QString& path);

private:
    std::shared_ptr<QString> _path;
};

class StorageFile : public StorageItem {
public:
    StorageFile() = default;
    /// The file need not exist.
    explicit StorageFile(const QString& path) : StorageItem(path) {}

    bool Exists() const;
    /// The name without its extension.
    QString DisplayName() const;
    /// The extension with its dot, such as ".png".
    QString FileType() const;
    /// 0 for a file that is not there.
    qint64 Size() const;

    QByteArray ReadAll() const;
    /// Replaces the content through SafeWrite.
    void Write(QByteArrayView bytes) const;

    /// The copy appears whole or not at all. Copying a file onto itself does nothing.
    StorageFile Copy(const StorageFolder& folder, const QString& name, Collision collision = Collision::Replace) const;
    /// Also between disks, where the source goes only once the copy is safe.
    void Move(const StorageFolder& folder, const QString& name, Collision collision = Collision::Replace) const;
    void Rename(const QString& name, Collision collision = Collision::Replace) const;

    /// Into the desktop's trash where there is one. Temporary and empty files are simply removed.
    void Delete() const;
    void DeletePermanently() const;
};

class StorageFolder : public StorageItem {
public:
    StorageFolder() = default;
    /// The folder need not exist.
    explicit StorageFolder(const QString& path) : StorageItem(path) {}

    bool Exists() const;
    /// Whether `item` is this folder or lies anywhere below it, with links resolved.
    bool Contains(const StorageItem& item) const;

    /// The files or folders directly in this one, hidden ones too, by name. Staged writes are left out.
    std::vector<StorageFile> GetFiles() const;
    std::vector<StorageFolder> GetFolders() const;

    /// The place of `name` in this folder, whether or not anything is there. Throws for a name that leads elsewhere.
    StorageFile File(const QString& name) const;
    StorageFolder Folder(const QString& name) const;
    /// Null when there is no such item.
    StorageFile TryGetFile(const QString& name) const;
    StorageFolder TryGetFolder(const QString& name) const;

    /// Makes an empty file.
    StorageFile CreateFile(const QString& name, Collision collision = Collision::Replace) const;
    /// Opens the folder when it exists already.
    StorageFolder CreateFolder(const QString& name) const;

    /// Both fail when the name is taken. Handles to the items inside keep their old paths.
    void Move(const StorageFolder& folder, const QString& name) const;
    void Rename(const QString& name) const;

    /// With everything in it, into the desktop's trash where there is one. Links are never followed.
    void Delete() const;
    void DeletePermanently() const;
};

/// True for "", "." and "..", and for a name with a control character or one of < > : " / \ | ? *.
/// The rule is stricter than this system's, so that a library can be copied to any disk.
bool IsForbiddenFileName(const QString& name);
/// The most bytes that a file name may take on the disks of this system.
inline constexpr qsizetype MaxFileNameBytes = 255;
/// How many letters must go from the end of `name` before it takes no more than `bytes` in a file name; 0 when it
/// fits. A letter may take several bytes, so this is what the user has to shorten.
qsizetype LettersBeyond(const QString& name, qsizetype bytes);

} // namespace pavilune
