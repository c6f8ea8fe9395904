#include "data/last_note.h"
#include "editor/support/stack_fixture.h"
#include "services/dictionary.h"
#include "services/support/dialogs.h"
#include "sheet/history/history.h"
#include "sheet/support/note_maker.h"

#include <QFile>
#include <QSignalSpy>

namespace pavilune::editor {
namespace {

using test::Await;
using test::WaitUntil;
using testing::ElementsAre;
using testing::HasSubstr;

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

TEST_F(OutsideChangesTest, APageWithoutChangesShowsTheVersionPutInItsPlaceAndUndoStopsThere)
{
    Open({1, 2, 3});
    Write(1);
    Write(0);
    EXPECT_TRUE(Await(stack->SaveAsync()).saved);
    const QSignalSpy taken(&Page(1), &Sheet::OutsideVersionTaken);
    Replace("Trip#02.png", folder.File("Trip#03.png").ReadAll());

    // The folder is watched: no save pass is needed.
    ASSERT_TRUE(WaitUntil([&] { return !taken.empty(); }, std::chrono::seconds(10)));
    EXPECT_EQ(Page(1).GetStrokeLayer().GetStrokes().size(), 3u);
    EXPECT_TRUE(Page(1).TookOutsideVersion());
    EXPECT_TRUE(stack->IsUpToDate());
    // What was written on that page before can't be undone into it; the later edit on another page still can.
    History::Undo();
    EXPECT_EQ(Page(0).GetStrokeLayer().GetStrokes().size(), 1u);
    EXPECT_FALSE(History::CanUndo());
    EXPECT_EQ(Page(1).GetStrokeLayer().GetStrokes().size(), 3u);

    // It is the page's version now, and nothing is kept beside it.
    Write(1);
    EXPECT_TRUE(Await(stack->SaveAsync()).saved);
    EXPECT_THAT(StrokesOnDisk(), ElementsAre(1, 4, 3));
    EXPECT_FALSE(folder.TryGetFile("Trip#02.png.outside"));
    EXPECT_EQ(taken.size(), 1);
}

TEST_F(OutsideChangesTest, APageFarFromTheViewReadsTheNewVersionRatherThanItsInkCache)
{
    Open(std::vector(9, 2));
    GoTo(7);
    GoTo(0);
    ASSERT_TRUE(WaitUntil([&] { return Page(7).IsLoaded() && Page(7).IsCached(); }));
    const QSignalSpy taken(&Page(7), &Sheet::OutsideVersionTaken);
    const StorageFolder elsewhere = test::Scratch();
    Await(test::MakeNoteAsync(elsewhere, "Other", {5}));
    Replace("Trip#08.png", elsewhere.File("Other#01.png").ReadAll());

    ASSERT_TRUE(WaitUntil([&] { return !taken.empty(); }, std::chrono::seconds(10)));
    GoTo(7);
    EXPECT_EQ(Page(7).GetStrokeLayer().GetStrokes().size(), 5u);
}

TEST_F(OutsideChangesTest, AChangedPageKeepsTheUsersWorkAndTheOtherVersionBesideIt)
{
    Open({1, 2, 3});
    Write(0);
    const QByteArray outside = folder.File("Trip#03.png").ReadAll();
    const QSignalSpy taken(&Page(1), &Sheet::OutsideVersionTaken);
    Replace("Trip#01.png", outside);
    Replace("Trip#02.png", outside);

    // The pages are looked at in order: once the second has taken its version, the first has been passed over.
    ASSERT_TRUE(WaitUntil([&] { return !taken.empty(); }, std::chrono::seconds(10)));
    EXPECT_EQ(Page(0).GetStrokeLayer().GetStrokes().size(), 2u);
    EXPECT_FALSE(Page(0).TookOutsideVersion());
    EXPECT_TRUE(Await(stack->SaveAsync()).saved);
    EXPECT_EQ(folder.File("Trip#01.png.outside").ReadAll(), outside);
    EXPECT_THAT(StrokesOnDisk(), ElementsAre(2, 3, 3));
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

TEST_F(OutsideChangesTest, ANoteWhoseFilesWereRenamedFollowsTheNewNameRatherThanSplitInTwo)
{
    Open({1, 2, 3});
    test::ErrorCollector errors;
    for (const QString number : {"01", "02", "03"})
        ASSERT_TRUE(QFile::rename(PathOf("Trip#" + number + ".png"), PathOf("Voyage#" + number + ".png")));
    const QSignalSpy renamed(stack.get(), &SheetManager::NoteRenamedOnDisk);

    Write(0);
    EXPECT_TRUE(Await(stack->SaveAsync()).saved);
    EXPECT_THAT(FileNames(), ElementsAre("Voyage#01.png", "Voyage#02.png", "Voyage#03.png"));
    EXPECT_EQ(note->name, "Voyage");
    EXPECT_EQ(renamed.size(), 1);
    EXPECT_THAT(StrokesOnDisk(), ElementsAre(2, 2, 3));
    // The page that was never read reads its file under the new name.
    GoTo(2);
    EXPECT_EQ(Page(2).GetStrokeLayer().GetStrokes().size(), 3u);
    EXPECT_THAT(errors.Messages(), ElementsAre(HasSubstr("\"Voyage\"")));
}

TEST_F(OutsideChangesTest, PagesRemovedFromOutsideAreWrittenAgainAndAddedOnesAreTold)
{
    Open({1, 2, 3});
    test::ErrorCollector errors;
    ASSERT_TRUE(QFile::remove(PathOf("Trip#02.png")));
    const QByteArray added = folder.File("Trip#01.png").ReadAll();
    folder.File("Trip#04.png").Write(added);

    Write(0);
    EXPECT_TRUE(Await(stack->SaveAsync()).saved);
    EXPECT_THAT(FileNames(), ElementsAre("Trip#01.png", "Trip#02.png", "Trip#03.png", "Trip#04.png"));
    EXPECT_THAT(StrokesOnDisk(), ElementsAre(2, 2, 3, 1));
    EXPECT_EQ(folder.File("Trip#04.png").ReadAll(), added);
    EXPECT_THAT(errors.Messages(), ElementsAre(HasSubstr("removed"), HasSubstr("added")));

    // Each is told once.
    Write(0);
    EXPECT_TRUE(Await(stack->SaveAsync()).saved);
    EXPECT_EQ(errors.Messages().size(), 2u);
}

} // namespace
} // namespace pavilune::editor
