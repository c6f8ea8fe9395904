/*
 * Replaces files in one step, so that a reader finds either the old content or the complete new
 * one. All writing runs through the first SafeWrite: `produce` fills a staged file, which is
 * synced, renamed over the target and followed by a sync of the folder. The other writers only
 * supply a `produce`. A failure before the rename removes the staged file and leaves the target as
 * it was.
 */
#include "platform/files/safe_write.h"

#include "platform/files/file_error.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QScopeGuard>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace pavilune {
namespace {

constexpr QLatin1String StagedPrefix(".pavilune-");
constexpr QLatin1String StagedSuffix(".staged");
constexpr qint64 CopyBlockSize = 1 << 20;

// Remembers its first failed write, which QFile forgets at the next one and `produce` may not check.
class StagedFile : public QFile {
public:
    using QFile::QFile;

    QString failure;

protected:
    qint64 writeData(const char* data, qint64 size) override
    {
        const qint64 written = QFile::writeData(data, size);
        // Reads errno at once, before another call can change it, and keeps the first reason only.
        if (written != size && failure.isEmpty())
            failure = qt_error_string(errno);
        return written;
    }
};

} // namespace

void SafeWrite(const QString& path, const std::function<void(QIODevice&)>& produce)
{
    const QFileInfo target(path);
    const QString folder = target.absolutePath();
    // Staged in the target's own folder, because a rename can't cross file systems.
    StagedFile staged(folder + '/' + StagedPrefix + QString::number(QRandomGenerator::system()->generate64(), 36) +
                      StagedSuffix);
    // Unbuffered, so that every write reaches writeData before `failure` is checked and nothing
    // waits in Qt's buffer at the fsync.
    if (!staged.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
        throw FileError("write", path, staged.errorString());
    auto discard = qScopeGuard([&staged] { staged.remove(); });

    // A private file stays private. Some disks keep no permissions, so a failure here means nothing.
    if (target.isFile())
        staged.setPermissions(target.permissions());

    produce(staged);
    if (!staged.failure.isEmpty())
        throw FileError("write", path, staged.failure);
    // The content must be on the disk before the name points to it; otherwise a power cut could
    // leave an empty or partial file under the target's name.
    if (::fsync(staged.handle()) != 0 ||
        std::rename(QFile::encodeName(staged.fileName()).constData(), QFile::encodeName(path).constData()) != 0)
        throw FileError("write", path);
    discard.dismiss();
    SyncFolder(folder);
}

void SafeWrite(const QString& path, QByteArrayView bytes)
{
    SafeWrite(path, [bytes](QIODevice& staged) { staged.write(bytes.data(), bytes.size()); });
}

void SafeCopy(const QString& sourcePath, const QString& path)
{
    QFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly))
        throw FileError("read", sourcePath, source.errorString());
    SafeWrite(path, [&](QIODevice& staged) {
        QByteArray block(CopyBlockSize, Qt::Uninitialized);
        // Zero ends the loop at the end of the file. A failed read gives -1, which counts as true
        // and is caught inside.
        while (const qint64 size = source.read(block.data(), block.size())) {
            if (size < 0)
                throw FileError("read", sourcePath, source.errorString());
            // Returning is enough: the staged file has kept the reason, and SafeWrite throws it.
            if (staged.write(block.constData(), size) != size)
                return;
        }
    });
}

bool IsStagedName(const QString& name)
{
    // Matches names such as ".pavilune-3k9x.staged", which a process that ended midway leaves
    // behind.
    return name.startsWith(StagedPrefix) && name.endsWith(StagedSuffix);
}

void SyncFolder(const QString& path)
{
    // Some file systems cannot sync a folder. The change itself has happened by now, so that is no failure.
    const int folder = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return;
    ::fsync(folder);
    ::close(folder);
}

} // namespace pavilune
