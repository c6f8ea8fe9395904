/*
 * Remembers a file by its size, modification time and SHA-1 hash, and compares what stands at a
 * path with that. The cheap facts come first: IsReplacedAt asks MayBeReplacedAt, and only if that
 * leaves a doubt does Matches read the file.
 */
#include "storage/file_identity.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

namespace pavilune {

FileIdentity FileIdentity::Of(const QString& path, QByteArrayView bytes)
{
    const QFileInfo info(path);
    return info.exists() ? Of(bytes, info.lastModified()) : FileIdentity();
}

FileIdentity FileIdentity::Of(QByteArrayView bytes, const QDateTime& modified)
{
    FileIdentity identity;
    identity._size = bytes.size();
    identity._modified = modified;
    identity._hash = HashOf(bytes);
    return identity;
}

bool FileIdentity::Matches(const QString& path) const
{
    const QFileInfo info(path);
    // With no file on one side there is nothing to compare: the two match only if both are
    // missing.
    if (!info.exists() || !IsFile())
        return info.exists() == IsFile();
    if (HasSizeAndTimeOf(info))
        return true;
    QFile file(path);
    // One that can't be read now is not taken for another: the write that follows will tell.
    if (!file.open(QIODevice::ReadOnly))
        return true;
    // The size is compared first, so a file of another length is never read and hashed.
    return info.size() == _size && HashOf(file.readAll()) == _hash;
}

bool FileIdentity::IsReplacedAt(const QString& path) const
{
    return MayBeReplacedAt(path) && !Matches(path);
}

bool FileIdentity::MayBeReplacedAt(const QString& path) const
{
    const QFileInfo info(path);
    // Without a known file, any file that isn't empty may be a replacement.
    return info.exists() && info.size() > 0 && !(IsFile() && HasSizeAndTimeOf(info));
}

bool FileIdentity::HasSizeAndTimeOf(const QFileInfo& info) const
{
    return info.size() == _size && info.lastModified() == _modified;
}

QByteArray FileIdentity::HashOf(QByteArrayView bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1);
}

} // namespace pavilune
