#include "editor/support/stack_fixture.h"
#include "sheet/support/note_maker.h"

#include <QFile>
#include <QSignalSpy>

namespace pavilune::editor {
namespace {

using test::Await;
using testing::ElementsAre;

/// Another program, such as a sync tool, changes the open note's files the way such tools do.
class OutsideChangesTest : public test::StackFixture {
protected:
    QString PathOf(const QString& name) const { return folder.File(name).Path(); }

    /// Puts `bytes` in the place of `name` by an atomic rename, as a sync tool does.
    void Replace(const QString& name, const QByteArray& bytes) const
    {
        const QString staged = PathOf(".sync-" + name);
        folder.File(".sync-" + name).Write(bytes);
        ASSERT_TRUE(QFile::remove(PathOf(name)));
        ASSERT_TRUE(QFile::rename(staged, PathOf(name)));
    }

    /// Sets the file's time ahead, as copying it back does, and leaves its bytes.
    void Touch(const QString& name) const
    {
        QFile file(PathOf(name));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
    }
};

TEST_F(OutsideChangesTest, AVersionPutInAPagesPlaceIsKeptBesideItBeforeThePageIsSavedOverIt)
{
    Open({1, 2, 3});
    const QByteArray outside = folder.File("Trip#03.png").ReadAll();
    Replace("Trip#02.png", outside);
    Touch("Trip#01.png");
    const QSignalSpy told(&Page(1), &Sheet::OutsideVersionKept);

    Write(0);
    Write(1);
    EXPECT_TRUE(Await(stack->SaveAsync()).saved);
    EXPECT_THAT(StrokesOnDisk(), ElementsAre(2, 3, 3));
    EXPECT_EQ(folder.File("Trip#02.png.outside").ReadAll(), outside);
    // A file that was only touched is the same version.
    EXPECT_FALSE(folder.TryGetFile("Trip#01.png.outside"));
    EXPECT_EQ(told.size(), 1);
    EXPECT_EQ(Page(1).OutsideKeptAs(), PathOf("Trip#02.png.outside"));

    // What the page wrote itself is no other version.
    Write(1);
    EXPECT_TRUE(Await(stack->SaveAsync()).saved);
    EXPECT_EQ(told.size(), 1);
    EXPECT_FALSE(folder.TryGetFile("Trip#02.png.2.outside"));

    // A second change from outside is kept as well, and the first copy stays.
    Replace("Trip#02.png", "another");
    Write(1);
    EXPECT_TRUE(Await(stack->SaveAsync()).saved);
    EXPECT_EQ(folder.File("Trip#02.png.2.outside").ReadAll(), "another");
    EXPECT_EQ(folder.File("Trip#02.png.outside").ReadAll(), outside);
    EXPECT_THAT(StrokesOnDisk(), ElementsAre(2, 5, 3));
}

TEST_F(OutsideChangesTest, AFileThatAppearsWhereANewPageGoesIsKept)
{
    Open({1, 2});
    Await(stack->InsertNewSheetAndNotifyAsync(2));
    const QByteArray outside = folder.File("Trip#01.png").ReadAll();
    folder.File("Trip#03.png").Write(outside);
    Write(2);
    EXPECT_TRUE(Await(stack->SaveAsync()).saved);
    EXPECT_EQ(folder.File("Trip#03.png.outside").ReadAll(), outside);
    EXPECT_THAT(StrokesOnDisk(), ElementsAre(1, 2, 1));
}

} // namespace
} // namespace pavilune::editor
