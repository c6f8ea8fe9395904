/*
 * Reorders, removes, clones and inserts pages and checks that files, pages in memory and the order
 * of both agree afterwards. Each page is told apart by its number of strokes, and Write adds one
 * stroke to show which page an unsaved change belongs to. Many operations are started while a save
 * is under way or changes are unsaved, so the tests also cover the order in which such work is
 * carried out.
 */
#include "editor/sheet_manager/title.h"
#include "editor/support/stack_fixture.h"
#include "platform/error.h"
#include "setting/settings.h"
#include "sheet/history/history.h"
#include "support/file_size_limit.h"

#include <QSignalSpy>

#include <algorithm>

namespace pavilune::editor {
namespace {

using test::Await;
using testing::ElementsAre;

class PageOperationsTest : public test::StackFixture {
protected:
    // Reads the ink through each sheet, so pages whose ink is not in memory count too.
    // StrokesOnDisk looks at the files instead, and comparing the two shows whether a sheet still
    // points to its own file.
    std::vector<int> StrokesOfPages() const
    {
        std::vector<int> strokes;
        for (Sheet* sheet : Pages().Sheets())
            strokes.push_back(static_cast<int>(Await(sheet->ReadInkAsync()).size()));
        return strokes;
    }

    bool HasTitle(int index) const
    {
        // The title box is a child item of its page and is recognised by its type.
        return std::ranges::any_of(Page(index).childItems(), [](auto* child) { return dynamic_cast<Title*>(child); });
    }
};

TEST_F(PageOperationsTest, FilesFollowTheirPagesEvenUnreadOnesAndDuringASave)
{
    struct Case {
        std::function<Task<>()> operation;
        std::vector<int> strokes;
    };
    // The reorder list names, for each new place, the old page that goes there: 4 comes first, so
    // 50 leads. The indices to remove all refer to the order before the call, so {3, 1} takes out
    // 40 and 21. Clones stand together after page 3 in the order listed, 40 and then 21.
    const Case cases[] = {
        {[this] { return stack->ReorderPageAsync({4, 0, 1, 3, 2}); }, {50, 11, 21, 40, 30}},
        {[this] { return stack->RemoveSheetsAsync({3, 1}); }, {11, 30, 50}},
        {[this] { return stack->RemoveSheetsAsync({0}); }, {21, 30, 40, 50}},
        {[this] { return stack->RemoveSheetsAsync({4}); }, {11, 21, 30, 40}},
        {[this] { return stack->ClonePagesAsync({3, 1}); }, {11, 21, 30, 40, 40, 21, 50}},
    };
    for (const Case& each : cases) {
        // The stack lets go of the last case's note before its files are deleted. Files left
        // behind would upset the count of file names below.
        Await(stack->ClearAsync());
        FileHelper::DeleteFiles(folder.GetFiles());
        Open({10, 20, 30, 40, 50});
        Write(0);
        Write(1);
        // Not awaited, so the operation comes while this save is still pending.
        Spawn(stack->AutoSaveAsync());
        Await(each.operation());

        // Checked before the next save: the operation alone must have put the files in order. The
        // save after it must then change nothing.
        EXPECT_EQ(StrokesOnDisk(), each.strokes);
        EXPECT_EQ(FileNames().size(), std::ssize(each.strokes));
        EXPECT_EQ(StrokesOfPages(), each.strokes);
        EXPECT_TRUE(Await(stack->SaveAsync()).saved);
        EXPECT_EQ(StrokesOnDisk(), each.strokes);
    }
}

// Indices mean the pages as they stood at the call. With 1, 3, 3, 4, 5 strokes, the first and
// third pages go and the new one stands before the last, which gives 3, 4, -1, 5, with -1 for the
// new page. Indices applied one after another to the changed list would remove the page with 4
// strokes instead.
TEST_F(PageOperationsTest, OperationsThatWaitStillMeanTheSamePages)
{
    Open({1, 2, 3, 4, 5});
    Write(1);
    Spawn(stack->AutoSaveAsync());
    Spawn(stack->RemoveSheetsAsync({0}));
    Spawn(stack->InsertNewSheetAndNotifyAsync(4));
    Spawn(stack->RemoveSheetsAsync({2}));
    EXPECT_TRUE(Await(stack->SaveAsync()).saved);
    EXPECT_THAT(StrokesOnDisk(), ElementsAre(3, 4, -1, 5));
}

TEST_F(PageOperationsTest, ANewFirstPageGetsTheTitleBoxAndCarriesThePaper)
{
    SettingsCurrent::Paper().backgroundColor = Qt::yellow;
    Open({1, 2, 3, 4});
    Await(stack->ReorderPageAsync({0, 2, 1, 3}));
    // The first page kept its place, so the reorder leaves nothing to be saved.
    EXPECT_TRUE(stack->IsUpToDate());

    for (const bool byRemoval : {false, true}) {
        // First the last page moves to the front, then, in the note read again, the first two
        // pages are removed. Both ways another page becomes the first.
        Await(byRemoval ? stack->RemoveSheetsAsync({0, 1}) : stack->ReorderPageAsync({3, 0, 1, 2}));
        EXPECT_TRUE(HasTitle(0) && !HasTitle(1));
        Await(stack->AutoSaveAsync());
        Reopen();
        EXPECT_EQ(SettingsCurrent::Paper().backgroundColor, QColor(Qt::yellow));
    }
}

TEST_F(PageOperationsTest, APageInsertedInTheMiddleOverwritesNoOther)
{
    Open({1, 2, 3});
    const QSignalSpy inserted(stack.get(), &SheetManager::FileInserted);
    EXPECT_EQ(Await(stack->InsertNewSheetAndNotifyAsync(1)), Pages().Get(1));
    Await(stack->InsertNewSheetAndNotifyAsync(4));
    // Only the insertion between pages sends the signal, not the one at the end.
    EXPECT_EQ(inserted.size(), 1);
    Write(1);
    Await(stack->AutoSaveAsync());
    // The page added at the end is still empty and has no file yet.
    EXPECT_THAT(StrokesOnDisk(), ElementsAre(1, 1, 2, 3));
}

TEST_F(PageOperationsTest, DeletingEveryPageLeavesTwoEmptyOnes)
{
    Open({1, 2, 3});
    Write(0);
    EXPECT_FALSE(stack->AllEmptySheets({2}));
    Await(stack->RemoveSheetsAsync({0, 1, 2}));
    // An undo after the removal must not bring back the stroke written on a page that is gone.
    History::Undo();
    EXPECT_EQ(Pages().GetCount(), 2);
    EXPECT_TRUE(HasTitle(0));
    EXPECT_THAT(StrokesOnDisk(), ElementsAre(0));

    ASSERT_TRUE(test::WaitUntil([this] { return !Page(0).IsCached(); }));
    EXPECT_TRUE(Pages().IsEmpty());
    Write(0);
    // Two pages were counted above, so index 2 lies past the last one.
    EXPECT_THROW(Await(stack->RemoveSheetsAsync({2})), Error);
}

TEST_F(PageOperationsTest, AFailedRenumberingLosesNothingAndIsMadeUpByTheNextSave)
{
    Open({10, 20, 30, 40});
    {
        // Writing fails until the end of this block. The pages keep their new order in memory
        // while the files keep the old one, so both sets of strokes are still complete.
        const test::FileSizeLimit fullDisk(1);
        EXPECT_THROW(Await(stack->ReorderPageAsync({0, 3, 2, 1})), Error);
        EXPECT_FALSE(Await(stack->SaveAsync()).saved);
        EXPECT_THROW(Await(stack->ClonePagesAsync({0})), Error);
        EXPECT_THAT(StrokesOfPages(), ElementsAre(10, 40, 30, 20));
    }
    EXPECT_THAT(StrokesOnDisk(), ElementsAre(10, 20, 30, 40));
    GoTo(1);
    // Page 1 is now the one with 40 strokes, so the save must write 41 in second place and also
    // catch up on the renumbering.
    Write(1);
    EXPECT_TRUE(Await(stack->SaveAsync()).saved);
    EXPECT_THAT(StrokesOnDisk(), ElementsAre(10, 41, 30, 20));
    EXPECT_EQ(FileNames().size(), 4);
}

TEST_F(PageOperationsTest, AnInsertedFileKeepsWhatIsNotSavedYet)
{
    const StorageFile picture = test::Scratch().File("map.png");
    picture.Write(test::PagePicture(Qt::red));
    Open({5});
    // This stroke is on a page that has no file yet. The inserted picture goes in before it, so
    // the page must move to third place with its stroke.
    Write(1);
    Await(stack->InsertFileAsync(picture));
    EXPECT_TRUE(Await(stack->SaveAsync()).saved);
    EXPECT_THAT(StrokesOnDisk(), ElementsAre(5, 0, 1));
    EXPECT_EQ(Page(1).File().ReadAll(), picture.ReadAll());
}

TEST_F(PageOperationsTest, APictureLandsSelectedOnThePageOnScreen)
{
    const StorageFile picture = test::Scratch().File("map.png");
    picture.Write(test::PagePicture(Qt::red));
    Open({1, 1, 1, 1});
    // The insertion is given no page, so the one scrolled to decides where the picture goes.
    stack->GetScrollViewer().ScrollToPage(2);
    Await(stack->InsertImageAsync(picture));
    EXPECT_EQ(stack->GetCurrentSelectionSheet(), Pages().Get(2));
    EXPECT_EQ(Pages().GetSelectedEntityCount(), 1);
}

} // namespace
} // namespace pavilune::editor
