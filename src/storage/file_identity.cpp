#include "storage/file_identity.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

namespace pavilune {

FileIdentity FileIdentity::Of(const QString& path, QByteArrayView bytes)
{
    FileIdentity identity;
    const QFileInfo info(path);
    if (!info.exists())
        return identity;
    identity._size = bytes.size();
    identity._modified = info.lastModified();
    identity._hash = HashOf(bytes);
    return identity;
}

FileIdentity FileIdentity::Read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return Of(path, file.readAll());
}

bool FileIdentity::Matches(const QString& path) const
{
    const QFileInfo info(path);
    if (!info.exists() || !IsFile())
        return info.exists() == IsFile();
    if (info.size() == _size && info.lastModified() == _modified)
        return true;
    QFile file(path);
    // One that can't be read now is not taken for another: the write that follows will tell.
    if (!file.open(QIODevice::ReadOnly))
        return true;
    return info.size() == _size && HashOf(file.readAll()) == _hash;
}

bool FileIdentity::IsReplacedAt(const QString& path) const
{
    const QFileInfo info(path);
    return info.exists() && info.size() > 0 && !Matches(path);
}

QByteArray FileIdentity::HashOf(QByteArrayView bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1);
}

} // namespace pavilune
