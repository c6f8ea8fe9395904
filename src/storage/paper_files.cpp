/*
 * Keeps one custom paper under a fixed name in the local folder. Reads go through Location, which
 * only names the folder, while writes go through Destination, which creates it first. Both ways of
 * replacing the paper write the new picture before they clear away the others, so an exception
 * from the write leaves those untouched.
 */
#include "storage/paper_files.h"

#include "platform/files/app_folders.h"
#include "setting/settings_current.h"
#include "storage/file_picker.h"
#include "storage/image_file_helper.h"

namespace pavilune::PaperFiles {
namespace {

const QString FolderName = "Paper";
const QString FileName = "custom.png";

StorageFolder Location()
{
    return StorageFolder(AppFolders::LocalPath()).Folder(FolderName);
}

StorageFile Destination()
{
    return AppFolders::Local().CreateFolder(FolderName).File(FileName);
}

// Removes, for example, "custom1.png" from the paper folder but spares "custom.png" itself.
void DeleteOtherCustomFiles()
{
    for (const StorageFile& file : Location().GetFiles()) {
        if (file.Name().contains("custom") && file.Name() != FileName)
            file.Delete();
    }
}

} // namespace

StorageFile GetCustomPaper()
{
    return Location().TryGetFile(FileName);
}

QByteArray CustomPaper2Bytes()
{
    return Location().File(FileName).ReadAll();
}

void LoadCustomPaper(const QByteArray& bytes)
{
    Destination().Write(bytes);
    DeleteOtherCustomFiles();
}

Task<StorageFile> SelectCustomPaperAsync()
{
    const StorageFile picture = co_await FilePicker::SelectImageAsync();
    if (!picture)
        co_return StorageFile();
    // Asked for only after a picture is picked, so cancelling creates no folder.
    StorageFile paper = Destination();
    co_await ImageFileHelper::ResizeImageFileAsync(picture, SettingsCurrent::PageSize(), paper);
    DeleteOtherCustomFiles();
    co_return paper;
}

} // namespace pavilune::PaperFiles
