/*
 * Writes notes straight into a storage folder for the bench to open: either one with the given
 * strokes, or a long one made of hard links to a few dense pages that are written once per
 * process.
 */
#include "bench/notes.h"

#include "platform/files/app_folders.h"
#include "setting/settings.h"
#include "setting/settings_current.h"
#include "sheet/support/note_maker.h"
#include "storage/file_helper.h"
#include "support/test_support.h"

#include <filesystem>

namespace pavilune::bench {

namespace {

constexpr int DistinctPages = 4;

QString NewName()
{
    static int count = 0;
    return QString("Note %1").arg(++count);
}

NotePtr Write(const StorageFolder& folder, const std::vector<int>& strokesOfPages)
{
    SettingsCurrent::SetDefaultSettings();
    return test::Await(test::MakeNoteAsync(folder, NewName(), strokesOfPages));
}

} // namespace

StorageFolder Project()
{
    return AppFolders::Local().CreateFolder(Settings::Storage).CreateFolder("Bench");
}

QString NewNote(const std::vector<int>& strokesOfPages)
{
    return Write(Project(), strokesOfPages)->name;
}

QString NewDenseNote(int pages, const StorageFolder& folder)
{
    static const PageFiles originals =
        Write(test::Scratch(), std::vector(DistinctPages, DenseStrokes))->files.GetFiles();
    const QString name = NewName();
    // Page 0 links to original 0, and pages 1, 2, 3 and 4 to originals 2, 3, 1 and 2.
    for (int index = 0; index < pages; ++index) {
        // Only a first page carries the note's paper.
        const StorageFile& original = originals.at(index == 0 ? 0 : 1 + index % (DistinctPages - 1));
        // A hard link costs no copy, but `folder` must lie on the same file system as the scratch
        // folder, or this throws.
        std::filesystem::create_hard_link(original.Path().toStdString(),
                                          folder.File(FileHelper::GetPageName(name, index)).Path().toStdString());
    }
    return name;
}

} // namespace pavilune::bench
