#include "storage/temp_files.h"

#include "platform/files/app_folders.h"

#include <QDir>
#include <QUuid>

namespace pavilune::TempFiles {
namespace {

QString UniqueName()
{
    return QUuid::createUuid().toString(QUuid::Id128);
}

} // namespace

void Initialize()
{
    // What cannot be removed only takes room, so it does not stop the start.
    QDir(AppFolders::Temporary().Path()).removeRecursively();
    AppFolders::Temporary();
}

StorageFile CreateTempFile(const QString& name)
{
    return AppFolders::Temporary().CreateFile(name);
}

StorageFile CreateTempFile()
{
    return CreateTempFile(UniqueName() + ".png");
}

StorageFile CopyToTempFolder(const StorageFile& file)
{
    return file.Copy(AppFolders::Temporary().CreateFolder(UniqueName()), file.Name());
}

} // namespace pavilune::TempFiles
