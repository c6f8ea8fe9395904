/*
 * Builds each path from a standard location, and creates the folder only in the functions that
 * return a StorageFolder.
 */
#include "platform/files/app_folders.h"

#include "platform/error.h"

#include <QDir>
#include <QStandardPaths>

namespace pavilune::AppFolders {
namespace {

QString Below(QStandardPaths::StandardLocation location)
{
    // The generic locations don't include an application's name, so it is added here, as in
    // "~/.config/pavilune".
    return QStandardPaths::writableLocation(location) + "/pavilune";
}

StorageFolder Created(const QString& path)
{
    // This also succeeds when the folder exists already, and makes missing parents, which the
    // temporary folder inside the cache relies on.
    if (!QDir().mkpath(path))
        throw Error(QString("Can't create the folder \"%1\". Check that you may write there.").arg(path));
    return StorageFolder(path);
}

} // namespace

StorageFolder Config()
{
    return Created(ConfigPath());
}

StorageFolder Local()
{
    return Created(LocalPath());
}

StorageFolder Cache()
{
    return Created(CachePath());
}

StorageFolder Temporary()
{
    return Created(TemporaryPath());
}

QString ConfigPath()
{
    return Below(QStandardPaths::GenericConfigLocation);
}

QString LocalPath()
{
    return Below(QStandardPaths::GenericDataLocation);
}

QString CachePath()
{
    return Below(QStandardPaths::GenericCacheLocation);
}

QString TemporaryPath()
{
    return CachePath() + "/temp";
}

} // namespace pavilune::AppFolders
