/*
 * Checks when changed pages reach their files, and what happens to edits, failures and other
 * operations that meet a save under way. AutoSaveAsync stands for the timed save and makes one
 * pass; SaveAsync is the forced one, which waits for a running save and goes on until later edits
 * are written too. Tests overlap work by starting a task without waiting for it, or by hooking in
 * after the first written page. Results are read back from the files, so a page that looks right
 * in memory is not enough.
 */
#include "editor/support/stack_fixture.h"
#include "entities/loader/png_loader.h"
#include "entities/text/text.h"
#include "platform/richtext/rich_edit_box.h"
#include "setting/settings.h"
#include "sheet/saving/save_timer.h"
#include "sheet/sheet_cacher.h"
#include "sheet/support/selecting.h"
#include "sheet/support/sheet_fixture.h"
#include "storage/chunks/paper_chunks.h"
#include "support/file_size_limit.h"

#include <QSignalSpy>
#include <QTest>

namespace pavilune::editor {
namespace {

using test::Await;
using testing::ElementsAre;

class SaveLoopTest : public test::StackFixture {
protected:
    /// What a page that reads the file of page `index` holds.
    QStringList ContentOnDisk(int index) const
    {
        // A fresh sheet of the same size reads the file, so nothing held in memory by the page
        // itself can get into the result.
        Sheet reread(Page(index).GetPageSize());
        reread.SetFile(Page(index).File());
        Await(SheetCacher::RestoreAsync(&reread));
        return test::ContentOf(reread);
    }

    /// The RTF of each text box in the file of page `index`.
    QStringList TextsOnDisk(int index) const
    {
        QStringList texts;
        for (const EntityPtr& text : Await(PngLoader::LoadAsync(Page(index).File())).texts)
            texts << static_cast<const Text&>(*text).GetValue();
        return texts;
    }

    /// Runs `action` once, in the middle of the next pass: when that has written its first page.
    void AfterFirstPage(std::function<void()> action)
    {
        // The signal comes between two pages, so the action runs before the pass goes on. The
        // stack is the context, so a connection that never fired goes with it.
        QObject::connect(stack.get(), &SheetManager::PageUpdated, stack.get(), std::move(action),
                         Qt::SingleShotConnection);
    }
};

TEST_F(SaveLoopTest, WritesOnlyTheChangedPages)
{
    Open({1, 2, 3});
    const QSignalSpy written(stack.get(), &SheetManager::PageUpdated);
    // Nothing has changed since the note was opened, so this pass writes no page.
    Await(stack->AutoSaveAsync());
    EXPECT_TRUE(written.isEmpty());

    Write(1);
    EXPECT_FALSE(stack->IsUpToDate());
    EXPECT_TRUE(SaveTimer::IsRunning());
    Await(stack->AutoSaveAsync());
    EXPECT_EQ(written.size(), 1);
    EXPECT_THAT(StrokesOnDisk(), ElementsAre(1, 3, 3));
    EXPECT_TRUE(stack->IsUpToDate());
    // Saving page 1 must not load a page that is neither changed nor in view.
    EXPECT_FALSE(Page(2).IsLoaded());
}

TEST_F(SaveLoopTest, ANoteWrittenOnlyOnItsSecondPageHasAFirstFileThroughEveryOperation)
{
    Open({});
    Write(1);
    EXPECT_TRUE(Await(stack->SaveAsync()).saved);
    // The blank first page gets a file as well, with 0 strokes. It still has one after the
    // reordering and the insertion, neither of which is followed by a save call here.
    EXPECT_THAT(StrokesOnDisk(), ElementsAre(0, 1));

    Await(stack->ReorderPageAsync({1, 0}));
    EXPECT_EQ(StrokesOnDisk().front(), 1);
    Await(stack->InsertNewSheetAndNotifyAsync(0));
    EXPECT_EQ(StrokesOnDisk().at(0), 0);
    EXPECT_EQ(StrokesOnDisk().at(1), 1);
}

TEST_F(SaveLoopTest, ANoteWrittenOnlyOnItsSecondPageKeepsItsPaper)
{
    Settings::PaperStandard.Set(PaperSizes::Standard::Legal);
    Settings::SaveFullPage.Set(true);
    Open({});
    Write(1);
    ASSERT_TRUE(Await(stack->SaveAsync()).saved);
    // The ink is on page 1, but the paper is read from the file of page 0, so the blank page has
    // to carry it.
    EXPECT_EQ(PaperChunks::LoadPageInfo(Page(0).File().Path(), {}).paper.standard, PaperSizes::Standard::Legal);
}

TEST_F(SaveLoopTest, AnEditDuringATimedSaveIsLeftToTheNextButAForcedSaveWritesIt)
{
    Open({1, 2});
    Write(0);
    // This stroke comes after page 0 has been written. The timed save leaves 2 strokes on disk
    // although the page already holds 3.
    AfterFirstPage([this] { Write(0); });
    Await(stack->AutoSaveAsync());
    EXPECT_THAT(StrokesOnDisk(), ElementsAre(2, 2));
    EXPECT_FALSE(stack->IsUpToDate());

    // This time the pen is still down when the pass ends.
    AfterFirstPage([this] {
        input.Press({300, 500});
        input.Move({600, 500});
    });
    // The pass writes 3 strokes, then the hook starts a fourth. The forced save has to go round
    // again and write that one too, though the pen is still down.
    EXPECT_TRUE(Await(stack->SaveAsync()).saved);
    EXPECT_THAT(StrokesOnDisk(), ElementsAre(4, 2));
}

TEST_F(SaveLoopTest, AForcedSaveWaitsForTheRunningOneEvenWhenTheFlagIsCleared)
{
    Open({1, 2});
    Write(0);
    Spawn(stack->AutoSaveAsync());
    ASSERT_TRUE(SaveTimer::InProgress);
    // Clearing the flag shows that the forced save does not depend on it to know that another save
    // is running.
    SaveTimer::InProgress = false;
    Write(0);
    Write(1);
    EXPECT_TRUE(Await(stack->SaveAsync()).saved);
    EXPECT_THAT(StrokesOnDisk(), ElementsAre(3, 3));
    EXPECT_FALSE(SaveTimer::InProgress);
}

TEST_F(SaveLoopTest, TheTimedSaveKeepsWhatIsTypedAndTheTypingGoesOn)
{
    Open({1, 2});
    PageView& view = stack->View();
    stack->activateWindow();
    stack->SetCurrentMode(Modes::Texting);
    // In this mode a tap makes a text box and gives it the focus.
    input.Tap(Page(0).mapToScene(300, 500));
    const TextPtr text = Page(0).GetTextLayer().GetFocused();
    ASSERT_TRUE(text);
    ASSERT_TRUE(test::WaitUntil([&] { return view.hasFocus(); }));

    // A box that nothing has been typed into yet would be removed if the editing ended now.
    Await(stack->AutoSaveAsync());
    EXPECT_TRUE(stack->IsUpToDate());
    // The empty box stays open on screen but is not written, so the file holds just the stroke.
    EXPECT_THAT(ContentOnDisk(0),
                ElementsAre(testing::ResultOf([](const QString& line) { return line.startsWith("stroke"); }, true)));

    for (const char* typed : {"Hello", " world"}) {
        QTest::keyClicks(&view, typed);
        ASSERT_FALSE(stack->IsUpToDate());
        // Taken before the save, as the save must leave caret, focus and mode as they were.
        const int caret = text->Box().textCursor().position();
        Await(stack->AutoSaveAsync());
        EXPECT_TRUE(stack->IsUpToDate());
        EXPECT_EQ(ContentOnDisk(0), test::ContentOf(Page(0)));
        EXPECT_EQ(TextsOnDisk(0), QStringList{text->GetValue()});

        EXPECT_EQ(Page(0).GetTextLayer().GetFocused(), text);
        EXPECT_EQ(stack->GetCurrentMode(), Modes::Typing);
        EXPECT_EQ(text->Box().textCursor().position(), caret);
        EXPECT_TRUE(view.hasFocus());
    }
    EXPECT_EQ(text->GetAsciiValue(), "Hello world\r");
}

TEST_F(SaveLoopTest, TheTimedSaveKeepsAMovedSelectionWhereItLiesAndLeavesItOpen)
{
    Open({1, 2});
    // Page 0 now has two strokes and gets a rectangle below. CountSelected gives 1 for the shape,
    // while the strokes are counted separately.
    Write(0);
    stack->SetCurrentShape(EntityType::rect);
    stack->SetCurrentMode(Modes::Shaping);
    input.DragLine(Page(0).mapToScene(300, 800), Page(0).mapToScene(700, 1100));
    stack->SetCurrentMode(Modes::Selecting);
    stack->SelectAll();
    ASSERT_EQ(Page(0).CountSelected(), 1);

    // The second move starts where the first one ended, so a save that shifted the selection would
    // show up in the next round.
    for (const QPointF way : {QPointF(200, 300), QPointF(-100, 50)}) {
        const QPointF centre = Page(0).mapToScene(Page(0).GetSelectedBoundingRectangle().center());
        input.DragLine(centre, centre + way, test::WithMouse);
        ASSERT_FALSE(stack->IsUpToDate());
        // Taken after the drag and before the save, so any difference later comes from the save.
        const std::map<int, QPointF> handles = test::HandlesOf(Page(0));
        ASSERT_FALSE(handles.empty());
        Await(stack->AutoSaveAsync());
        EXPECT_TRUE(stack->IsUpToDate());
        EXPECT_EQ(ContentOnDisk(0), test::ContentOf(Page(0)));

        EXPECT_EQ(stack->GetCurrentSelectionSheet(), &Page(0));
        EXPECT_EQ(Pages().GetSelectedInkCount(), 2);
        EXPECT_EQ(Page(0).CountSelected(), 1);
        EXPECT_EQ(test::HandlesOf(Page(0)), handles);
    }
}

TEST_F(SaveLoopTest, AFailureKeepsFilesAndChangesAndIsToldOnceForEachCause)
{
    Open({1, 2});
    const QSignalSpy told(stack.get(), &SheetManager::SaveFailed);
    for (const int round : {1, 2}) {
        Write(0);
        Write(1);
        {
            // Writes fail while this object lives, and work again after the closing brace.
            const test::FileSizeLimit fullDisk(100);
            Await(stack->AutoSaveAsync());
            const SaveResult result = Await(stack->SaveAsync());
            EXPECT_FALSE(result.saved);
            EXPECT_TRUE(result.failure.contains("Trip#01.png")) << qPrintable(result.failure);
        }
        // Two saves fail in each round but one message is expected. The successful save at the end
        // of a round makes the next failure news again.
        EXPECT_EQ(told.size(), round);
        EXPECT_FALSE(SaveTimer::InProgress);
        EXPECT_THAT(StrokesOnDisk(), ElementsAre(round, round + 1));
        EXPECT_TRUE(Await(stack->SaveAsync()).saved);
        EXPECT_THAT(StrokesOnDisk(), ElementsAre(round + 1, round + 2));
    }
}

TEST_F(SaveLoopTest, OnePageThatCannotBeWrittenHoldsUpNoOther)
{
    Open({1, 2});
    Write(0);
    Write(1);
    Page(0).File().DeletePermanently();
    // A folder now has the name of the first page's file, so that file cannot be written, while
    // page 1 still has to get its third stroke.
    folder.CreateFolder("Trip#01.png");
    EXPECT_FALSE(Await(stack->SaveAsync()).saved);
    EXPECT_EQ(StrokesOnDisk().at(1), 3);
}

TEST_F(SaveLoopTest, ANewPaperReachesPagesThatWereNeverReadAlsoDuringASave)
{
    Open({1, 2, 3, 4, 5});
    Write(0);
    Spawn(stack->AutoSaveAsync());
    // The paper changes while page 0 is being saved. The forced save has to bring it to all five
    // pages, and page 4 is still out of memory afterwards.
    SettingsCurrent::Paper().backgroundColor = Qt::black;
    stack->ApplySettings();
    EXPECT_TRUE(Await(stack->SaveAsync()).saved);
    EXPECT_THAT(StrokesOnDisk(), ElementsAre(2, 2, 3, 4, 5));
    EXPECT_TRUE(Page(4).IsCached());

    Reopen();
    EXPECT_EQ(SettingsCurrent::Paper().backgroundColor, QColor(Qt::black));
    // The ink of a page that was never loaded comes back white, to show on the black paper.
    EXPECT_EQ(Await(Page(4).ReadInkAsync()).front()->attributes.color, QColor(Qt::white));
    EXPECT_TRUE(stack->IsUpToDate());
}

TEST_F(SaveLoopTest, OpeningAnotherNoteWaitsForTheRunningSave)
{
    Open({1, 2, 3});
    Write(0);
    Write(1);
    Spawn(stack->AutoSaveAsync());
    // The new note must not take over before both changed pages of the old one are written, with 2
    // and 3 strokes.
    Await(stack->NewAsync(std::make_shared<Note>()));
    EXPECT_TRUE(Await(stack->SaveAsync()).saved);
    EXPECT_THAT(StrokesOnDisk(), ElementsAre(2, 3, 3));
    // The new note has neither name nor ink, so saving it makes no file.
    EXPECT_TRUE(library.Root().GetFiles().empty());
}

TEST_F(SaveLoopTest, TheStackMayGoDuringASave)
{
    Open({1, 2, 3});
    Write(0);
    Write(1);
    Spawn(stack->AutoSaveAsync());
    Spawn(stack->RemoveSheetsAsync({2}));
    Task<SaveResult> waiting = stack->SaveAsync();
    // The stack goes while one save runs and a removal and a second save wait. The waiting save
    // must still finish, and report that nothing was saved.
    stack.reset();
    EXPECT_FALSE(Await(std::move(waiting)).saved);
    // The flag outlives the stack, so it has to be cleared even though the stack is gone.
    ASSERT_TRUE(test::WaitUntil([] { return !SaveTimer::InProgress; }));
    // Page 0 may or may not have been written by then. The third file is still there, so the
    // waiting removal did not happen.
    EXPECT_THAT(StrokesOnDisk(), ElementsAre(testing::AnyOf(1, 2), 2, 3));
}

} // namespace
} // namespace pavilune::editor
