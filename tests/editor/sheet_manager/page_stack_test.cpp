/*
 * Runs a stack of note pages through opening, scrolling, importing, new paper, typing, touch and
 * zooming. Open takes one stroke count for each page; a test then acts through simulated input or
 * the manager's own calls, and compares the sheets in memory with the strokes found in the files.
 * Much of the work is asynchronous, so a test has to wait for a task, a signal or a condition
 * before it checks. Settings that shape the pages, such as landscape paper, are set before the
 * note is opened.
 */
#include "editor/support/stack_fixture.h"
#include "entities/text/text.h"
#include "platform/error.h"
#include "services/progress.h"
#include "setting/settings.h"
#include "storage/paper_files.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace pavilune::editor {
namespace {

using test::Await;
using test::WaitUntil;
using testing::ElementsAre;

class PageStackTest : public test::StackFixture {
protected:
    // Gives the save indexes of the sheets whose content is in memory, in stack order, so a test
    // can compare the whole cache window at once.
    std::vector<int> RestoredPages() const
    {
        std::vector<int> restored;
        for (const Sheet* sheet : Pages().Sheets()) {
            if (!sheet->IsCached())
                restored.push_back(sheet->SaveIndex());
        }
        return restored;
    }

    // A failed ASSERT returns from this method alone, so the calling test goes on after it.
    void Settle() { ASSERT_TRUE(Await(SignalAsync(&view, &PageView::ViewChanged))); }

    // Both references are bound while the fixture is constructed, so the base class must have made
    // the stack by then.
    PageView& view = stack->View();
    SheetScrollViewer& scroller = stack->GetScrollViewer();
};

TEST_F(PageStackTest, ANoteOpensWithAtLeastTwoPagesAndItsGaps)
{
    Open({3});
    EXPECT_EQ(Pages().GetCount(), 2);
    EXPECT_FALSE(Page(1).File());

    // The two dashes are pages without a picture. They keep their places as empty sheets 1 and 2,
    // so the last picture stays page 3, and filling the gaps does not count as a change to save.
    library.AddNote("Work/Trip", {test::PagePicture(), "-", "-", test::PagePicture()});
    Reopen();
    EXPECT_EQ(Pages().GetCount(), 4);
    EXPECT_TRUE(stack->AllEmptySheets({1, 2}));
    EXPECT_FALSE(Page(3).IsLoaded());
    EXPECT_TRUE(stack->IsUpToDate());
}

TEST_F(PageStackTest, AnInterruptedLoadLeavesNoNoteThatASaveCouldShorten)
{
    Open({1, 2, 3});
    const QSignalSpy interrupted(stack.get(), &SheetManager::Interrupted);
    {
        // The button is clicked before the load starts, so the load meets an interruption that is
        // already pending.
        const Progress::Scope progress(3);
        Progress::EnableInterrupt();
        ASSERT_TRUE(WaitUntil([&] { return stack->findChild<QPushButton*>() != nullptr; }));
        stack->findChild<QPushButton*>()->click();
        Await(stack->LoadAsync(note));
    }
    EXPECT_EQ(interrupted.size(), 1);
    // After the interruption the stack refuses a new page and the save leaves all three files
    // alone. A save of a half loaded stack could otherwise drop the pages that were not reached.
    EXPECT_EQ(Await(stack->InsertNewSheetAndNotifyAsync(0)), nullptr);
    Await(stack->SaveAsync());
    EXPECT_THAT(StrokesOnDisk(), ElementsAre(1, 2, 3));

    Reopen();
    EXPECT_EQ(Pages().GetCount(), 3);
}

TEST_F(PageStackTest, TheCacheWindowFollowsTheViewAndSparesEditedPages)
{
    // The parentheses matter: this is nine pages of two strokes, while braces would give two pages
    // of nine and two strokes.
    Open(std::vector(9, 2));
    EXPECT_THAT(RestoredPages(), ElementsAre(0, 1));
    Write(0);
    GoTo(3);
    GoTo(7);
    // Around page 7 the window is 6 to 8, and page 0 stays because its new stroke is not saved.
    // Page 5 lies in neither this window nor the earlier one around page 3, so it is never loaded.
    EXPECT_TRUE(WaitUntil([&] { return RestoredPages() == std::vector{0, 6, 7, 8}; }));
    EXPECT_FALSE(Page(5).IsLoaded());

    GoTo(3);
    EXPECT_TRUE(WaitUntil([&] { return RestoredPages() == std::vector{0, 2, 3, 4}; }));
    // Page 3 left the window and came back, so its two strokes have been read from the file again.
    EXPECT_EQ(Page(3).GetStrokeLayer().GetStrokes().size(), 2U);
}

TEST_F(PageStackTest, EveryPageInSightShowsItsInk)
{
    SettingsCurrent::Paper().landscape = true;
    // At Letter proportions a landscape page 400 wide is about 309 high, so a height of 1100 shows
    // three pages and part of a fourth. The window has to cover all four, not just the neighbours
    // of the current page.
    stack->resize(400, 1100);
    Open(std::vector(8, 1));
    EXPECT_TRUE(WaitUntil([&] { return RestoredPages() == std::vector{0, 1, 2, 3}; }));
}

TEST_F(PageStackTest, ScrollingToTheEndAppendsAPageButDeletingThatDoesNot)
{
    Open({1, 1});
    // Index 5 lies past the last page, so this goes to the end, where a third page is appended.
    // That blank page alone must not make the note need saving.
    scroller.ScrollToPage(5);
    Settle();
    ASSERT_EQ(Pages().GetCount(), 3);
    EXPECT_TRUE(stack->IsUpToDate());
    GoTo(2);
    Write(2);

    // Removing the last page changes the view near the end once more, and this must not bring a
    // new page in its place.
    Spawn(stack->RemoveSheetsAsync({2}));
    Settle();
    EXPECT_EQ(Pages().GetCount(), 2);
}

TEST_F(PageStackTest, AnImportNamesTheNoteAndAFailedOneLeavesItUsable)
{
    // The number sign separates name and page number in page files, as in Trip#01.png, so the
    // suggested name has a space instead.
    const StorageFile picture = test::Scratch().File("map#2.png");
    picture.Write(test::PagePicture(Qt::red, {110, 85}));
    note = std::make_shared<Note>();
    Await(stack->ImportFileAsync(note, picture));
    EXPECT_EQ(note->suggestedName, "map 2");
    EXPECT_GT(Page(0).GetPageSize().width(), Page(0).GetPageSize().height());
    EXPECT_FALSE(stack->IsUpToDate());

    // The same file now holds text that cannot be read as a picture. The import throws, and the
    // stack must still take a stroke and save it.
    picture.Write("no picture");
    EXPECT_THROW(Await(stack->ImportFileAsync(std::make_shared<Note>("Other", folder), picture)), Error);
    Write(0);
    EXPECT_TRUE(Await(stack->SaveAsync()).saved);
}

TEST_F(PageStackTest, ACustomPaperIsFittedToThePageAndANewOneChangesEveryPage)
{
    Open({1, 1});
    SettingsCurrent::Paper().paperName = "custom";
    // The paper name is custom in both rounds, so in the second round the change has to be noticed
    // from the picture itself. Neither page is edited, yet each save writes both.
    for (const QColor color : {Qt::red, Qt::blue}) {
        PaperFiles::LoadCustomPaper(test::PagePicture(color));
        stack->ApplySettings();
        const QSignalSpy written(stack.get(), &SheetManager::PageUpdated);
        EXPECT_TRUE(Await(stack->SaveAsync()).saved);
        EXPECT_EQ(written.size(), 2);
        EXPECT_EQ(stack->GetPaperThumbnail().pixelColor(150, 150), color);
        EXPECT_EQ(Page(1).GetPaperImage().width(), 2500);
    }

    // The blue paper of the last round comes back from disk. Applying the same settings again must
    // not mark the pages as changed.
    Reopen();
    stack->ApplySettings();
    Await(stack->AutoSaveAsync());
    EXPECT_EQ(Page(1).GetPaperImage().pixelColor(9, 9), QColor(Qt::blue));
    EXPECT_TRUE(stack->IsUpToDate());
}

TEST_F(PageStackTest, TextThatReachesTheBottomGoesOnOnANewLastPage)
{
    Open({1, 1});
    stack->activateWindow();
    TextLayer& texts = Page(1).GetTextLayer();
    // The box starts 120 above the bottom edge and is 60 high, so the line that Return adds no
    // longer fits on this page.
    const TextPtr text = texts.AddText({200, Page(1).GetPageSize().height() - 120, 800, 60}, "Hello");
    texts.Focus(*text);
    // The key events reach the text only when the view has the focus, which is why the window was
    // activated first.
    ASSERT_TRUE(WaitUntil([&] { return view.hasFocus(); }));
    QTest::keyClick(&view, Qt::Key_Return);

    ASSERT_EQ(Pages().GetCount(), 3);
    const TextPtr continuation = Page(2).GetTextLayer().GetFocused();
    ASSERT_TRUE(continuation);
    QTest::keyClicks(&view, "world");
    // The focused box on the new page holds the earlier text too. A carriage return stands for the
    // line break, and trimming drops the closing one.
    EXPECT_EQ(continuation->GetAsciiValue().trimmed(), "Hello\rworld");
    EXPECT_EQ(stack->GetCurrentMode(), Modes::Typing);
}

TEST_F(PageStackTest, ThePenTakesOverFromTouch)
{
    Settings::InkInputMode.Set(InkInputModes::TouchWithWritingPane);
    Settings::WritingAreaPosition.Set(WritingAreaPositions::BottomPalmGuard);
    Open({});
    // The finger still writes here and leaves the first stroke. The pen adds the second and
    // switches touch writing off, so the same finger movement later scrolls the page and the count
    // stays at 2.
    input.DragLine({300, 900}, {300, 400}, test::WithFinger);
    Write(0);
    EXPECT_EQ(Settings::InkInputMode(), InkInputModes::PenOnly);
    EXPECT_EQ(Settings::WritingAreaPosition(), WritingAreaPositions::Full);

    input.DragLine({300, 900}, {300, 400}, test::WithFinger);
    EXPECT_EQ(Page(0).GetStrokeLayer().GetNumStrokes(), 2);
    EXPECT_GT(view.Offset().y(), 0);
}

TEST_F(PageStackTest, APageGoesBackToThePenOnlyWhenThatIsWanted)
{
    Open({});
    for (const bool backToPen : {false, true}) {
        Settings::BackToPen.Set(backToPen);
        stack->SetCurrentMode(Modes::Erasing);
        // Page 0 asks for the mode, but page 1 is checked, because a mode change has to reach the
        // other pages too.
        emit Page(0).ModeChangeRequested(Modes::Inking);
        EXPECT_TRUE(Page(1).Mode().Is(backToPen ? Modes::Inking : Modes::Erasing));
    }
    stack->SetCurrentMode(Modes::OnePageSpacing);
    EXPECT_FALSE(view.IsScrollEnabled());
    stack->Escape();
    EXPECT_TRUE(view.IsScrollEnabled());
}

TEST_F(PageStackTest, FittingKeepsThePlaceAndTellsWhetherThePaneHasRoom)
{
    Open({1, 1, 1});
    const double pageHeight = Page(0).GetPageSize().height();
    EXPECT_EQ(view.ScrollableSize().width(), 0);
    // The current page changes when the view has passed half a page: 0.49 still gives page 0 and
    // 0.51 gives page 1. Offsets are in pixels, hence the zoom factor.
    view.ChangeView({0, 0.49 * pageHeight * view.ZoomFactor()}, view.ZoomFactor());
    EXPECT_EQ(scroller.GetCurrentIndex(), 0);
    view.ChangeView({0, 0.51 * pageHeight * view.ZoomFactor()}, view.ZoomFactor());
    EXPECT_EQ(scroller.GetCurrentIndex(), 1);

    QSignalSpy room(stack.get(), &SheetManager::CanOpenPanel);
    stack->FitWidth(false, 100);
    // No signal at all is expected for 100. With 241 the answer is yes, and at zoom 1 it turns to
    // no.
    EXPECT_TRUE(room.isEmpty());
    stack->FitWidth(false, 241);
    EXPECT_NEAR(view.VisibleRect().top(), 0.51 * pageHeight, 8);
    EXPECT_TRUE(room.last().first().toBool());
    view.ChangeView({}, 1);
    EXPECT_FALSE(room.last().first().toBool());
}

TEST_F(PageStackTest, ADoubleTapZoomsInPlaceAndBackWhenThatIsWanted)
{
    Settings::WritingArea.Set(false);
    Settings::InkInputMode.Set(InkInputModes::PenOnly);
    Open({});
    const QPointF point(1500, 900);
    const QPoint onScreen = view.mapFromScene(point);
    // The second value is a multiple of the fitting zoom: nothing happens while the setting is
    // off, then one double tap goes to 3 and the next back to 1.
    for (const auto& [wanted, zoom] : {std::pair(false, 1), {true, 3}, {true, 1}}) {
        Settings::DoubleTap.Set(wanted);
        // The pause keeps the taps of one round from pairing with those of the round before.
        input.Pause(std::chrono::seconds(1));
        input.Tap(point, test::WithFinger);
        input.Tap(point, test::WithFinger);
        EXPECT_DOUBLE_EQ(view.ZoomFactor(), zoom * scroller.FitZoom());
        EXPECT_LE((view.mapFromScene(point) - onScreen).manhattanLength(), 2);
    }
}

TEST_F(PageStackTest, TheWritingStepsRunAlongTheLineAndWrap)
{
    Open({});
    view.ChangeView({}, 1);
    const double step = scroller.WindowWidth() - RedLineOffset;
    EXPECT_FALSE(scroller.NewLine());
    scroller.ScrollRight(55);
    EXPECT_EQ(view.Offset(), QPointF(step, 0));
    EXPECT_FALSE(scroller.NewLine());
    scroller.ScrollRight(55);
    // Two steps right reach the end of the line, so the third wraps to the left edge and goes down
    // by 55.
    EXPECT_TRUE(scroller.NewLine());
    scroller.ScrollRight(55);
    EXPECT_EQ(view.Offset(), QPointF(0, 55));

    // From (0, 55) the first step left wraps to the right end and down to 110, and the second goes
    // one step back along that line.
    scroller.ScrollLeft(55);
    scroller.ScrollLeft(55);
    EXPECT_EQ(view.Offset(), QPointF(view.ScrollableSize().width() - step, 110));
}

} // namespace
} // namespace pavilune::editor
