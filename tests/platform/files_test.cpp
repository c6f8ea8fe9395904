/*
 * Drives file and folder handles over real directories and judges them by what is on disk
 * afterwards. FileWith puts a file in place, an operation moves, copies, replaces or deletes it,
 * and EverythingIn lists the folder, hidden entries included, so that leftovers show up too.
 */
#include "platform/error.h"
#include "platform/files/app_folders.h"
#include "platform/files/safe_write.h"
#include "support/file_size_limit.h"
#include "support/test_support.h"

#include <QDir>

namespace pavilune {
namespace {

using test::Scratch;

StorageFile FileWith(const StorageFolder& folder, const QString& name, const QByteArray& content)
{
    StorageFile file = folder.File(name);
    file.Write(content);
    return file;
}

QStringList EverythingIn(const QString& path)
{
    return QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

TEST(SafeWrite, AFailedWriteLeavesTheOldFileAndNothingElse)
{
    const StorageFile page = FileWith(Scratch(), "page.png", "old");

    EXPECT_THROW(SafeWrite(page.Path(), [](QIODevice&) { throw Error("cut off"); }), Error);
    {
        // 5000 bytes do not fit a limit of 1000. The block ends the limit before the checks below.
        const test::FileSizeLimit fullDisk(1000);
        EXPECT_THAT([&] { page.Write(QByteArray(5000, 'x')); },
                    testing::ThrowsMessage<Error>(testing::HasSubstr("page.png")));
    }

    EXPECT_EQ(page.ReadAll(), "old");
    EXPECT_EQ(EverythingIn(Scratch().Path()), QStringList{"page.png"});
}

TEST(StorageFile, EveryHolderSeesAMove)
{
    const StorageFile file = FileWith(Scratch(), "a.png", "ink");
    // Copied before the move, so its path can follow only if copies of a handle share their state.
    const std::vector holders{file};

    file.Move(Scratch().CreateFolder("Über 100%"), "b.png");

    EXPECT_EQ(holders[0].Path(), Scratch().Path() + "/Über 100%/b.png");
    EXPECT_EQ(holders[0].ReadAll(), "ink");
    EXPECT_FALSE(Scratch().TryGetFile("a.png"));
}

TEST(StorageFile, ATakenNameIsReplacedOnlyWhenAsked)
{
    const StorageFile first = FileWith(Scratch(), "first", "1");
    const StorageFile second = FileWith(Scratch(), "second", "2");

    EXPECT_THROW(first.Rename("second", Collision::Fail), Error);
    EXPECT_THROW(first.Copy(Scratch(), "second", Collision::Fail), Error);
    EXPECT_EQ(second.ReadAll(), "2");

    // Source and target are one file here, so clearing the target first would lose the content.
    EXPECT_EQ(first.Copy(Scratch(), "first").ReadAll(), "1");
    first.Rename("second");
    EXPECT_EQ(second.ReadAll(), "1");
}

TEST(StorageFile, DeletingUsesTheTrashExceptForTemporaryFiles)
{
    FileWith(Scratch(), "page.png", "ink").Delete();
    FileWith(AppFolders::Temporary(), "scratch.png", "ink").Delete();

    // An exact match, so the temporary file must not have passed through the trash.
    EXPECT_EQ(EverythingIn(qEnvironmentVariable("XDG_DATA_HOME") + "/Trash/files"), QStringList{"page.png"});
    EXPECT_TRUE(Scratch().GetFiles().empty());
    EXPECT_TRUE(AppFolders::Temporary().GetFiles().empty());
}

TEST(StorageFolder, NothingReachesOutsideAFolder)
{
    const StorageFolder inner = Scratch().CreateFolder("inner");
    // Its path begins with the whole path of the other folder, so comparing bare prefixes would
    // take it for a child.
    const StorageFile outside = FileWith(Scratch().CreateFolder("inner too"), "keep", "1");
    for (const char* name : {"", ".", "..", "../x", "a/b"})
        EXPECT_THROW(inner.File(name), Error) << name;
    EXPECT_THROW(inner.Move(inner.CreateFolder("below"), "inner"), Error);
    EXPECT_FALSE(inner.Contains(outside));

    // Deleting has to remove the link itself and not follow it to the file outside.
    ASSERT_TRUE(QFile::link(outside.Parent().Path(), inner.Path() + "/link"));
    inner.DeletePermanently();
    EXPECT_FALSE(inner.Exists());
    EXPECT_TRUE(outside.Exists());
}

} // namespace
} // namespace pavilune
