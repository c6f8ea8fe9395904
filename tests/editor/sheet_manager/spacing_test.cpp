/*
 * Tests the spacing modes, in which a vertical drag shifts all that lies below the press, on one
 * page or on two. Each test puts horizontal lines at known heights, drags with Push, waits in
 * ExpectTheEnd for the mode to finish, and reads the heights back with Lines. Heights are relative
 * to a page, while the input uses the scene, where the second page begins at `height`. Further
 * tests cover the question asked when moved ink would meet ink on the next page, saving meanwhile,
 * and the limits of the paper.
 */
#include "editor/support/stack_fixture.h"
#include "platform/support/handwriting.h"
#include "services/support/dialogs.h"
#include "sheet/history/history.h"

#include <algorithm>
#include <functional>

namespace pavilune::editor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SpacingTest : public test::StackFixture {
protected:
    SpacingTest()
    {
        Open({});
        height = static_cast<int>(Page(0).GetPageSize().height());
        view.ChangeView({}, 0.5);
    }

    void AddLines(int page, const std::vector<int>& ys)
    {
        // Goes straight to the layer and makes no undo step, so tests can use CanUndo to see that
        // a drag made one step or none.
        for (const double y : ys)
            Page(page).GetStrokeLayer().Drawing().AddToLayer({test::StraightStroke({300, y}, {900, y})});
    }

    std::vector<int> Lines(int page) const
    {
        std::vector<int> ys;
        for (const InkStrokePtr& stroke : Page(page).GetStrokeLayer().GetStrokes())
            ys.push_back(qRound(stroke->BoundingRect().center().y()));
        // A line that changes pages may come back in another order in its layer, so the heights
        // are sorted before they are compared.
        std::ranges::sort(ys);
        return ys;
    }

    void Push(Modes mode, double from, double distance, test::Grip grip = test::WithPen)
    {
        stack->SetCurrentMode(mode);
        // Starts at x = 200, left of the lines, which begin at 300, so the press never lands on
        // ink. The 60 sideways must have no effect on the result.
        input.DragLine({200, from}, {260, from + distance}, grip);
    }

    void ExpectTheEnd()
    {
        // The mode ends by itself, but not necessarily by the time of the release, hence the wait.
        // A failure here returns from this helper only, and the calling test goes on.
        ASSERT_TRUE(test::WaitUntil([&] { return stack->GetCurrentMode() == Modes::Selecting; }));
        EXPECT_EQ(Pages().GetFirstSelected(), nullptr);
        EXPECT_TRUE(view.IsScrollEnabled());
    }

    PageView& view = stack->View();
    int height = 0;
};

TEST_F(SpacingTest, WhatLiesBelowThePressMovesWithEveryDeviceAtAnyZoom)
{
    AddLines(0, {100, 400});
    AddLines(1, {100});
    for (const auto& [grip, zoom] : {std::pair(test::WithFinger, 0.5), {test::WithMouse, 1}, {test::WithPen, 2}}) {
        view.ChangeView({}, zoom);
        // An existing selection must not decide what moves: the line at 100 is selected too, yet
        // stays, since it lies above the press at 200.
        stack->SelectAll();
        Push(Modes::OnePageSpacing, 200, 100, grip);
        ExpectTheEnd();
        EXPECT_THAT(Lines(0), ElementsAre(100, 500));
        EXPECT_THAT(Lines(1), ElementsAre(100));
        History::Undo();
        EXPECT_THAT(Lines(0), ElementsAre(100, 400));
    }
}

TEST_F(SpacingTest, TwoPagesMoveTogetherAsOneStep)
{
    AddLines(0, {100, 900});
    AddLines(1, {100, 600});
    Push(Modes::TwoPagesSpacing, 800, -300);
    ExpectTheEnd();
    // The second page's line at 100 would go to -200, which is above its page, so it lands on the
    // first page at height - 200. The line at 600 stays on its page, at 300.
    EXPECT_THAT(Lines(0), ElementsAre(100, 600, height - 200));
    EXPECT_THAT(Lines(1), ElementsAre(300));
    History::Undo();
    EXPECT_THAT(Lines(0), ElementsAre(100, 900));
    EXPECT_THAT(Lines(1), ElementsAre(100, 600));
    EXPECT_FALSE(History::CanUndo());
}

TEST_F(SpacingTest, TheUserChoosesBetweenOverlapAndABlankPage)
{
    AddLines(0, {400, height - 100});
    AddLines(1, {150});
    // The line at height - 100 goes to height + 200, which is 200 on the next page. That page
    // already has ink at 150, so the user is asked.
    Push(Modes::OnePageSpacing, 200, 300);
    // What the question is about lies over the next page.
    ASSERT_TRUE(test::WaitUntil([] { return Overlay::Top() != nullptr; }));
    EXPECT_GT(Page(0).zValue(), Page(1).zValue());
    // And the question stands beside it.
    const QWidget* window = view.window();
    // Only the visible part of the moved ink counts, in window coordinates, the same ones used for
    // the card below.
    const QRect moved = view.MapToAncestor(Page(0).mapRectToScene(Page(0).GetSelectedBoundingRectangle()), window) &
                        view.MapToAncestor(view.VisibleRect(), window);
    const QWidget* card = Overlay::Top()->Card();
    // An empty rectangle intersects nothing, so without this check the next one would pass without
    // proving anything.
    ASSERT_FALSE(moved.isEmpty());
    EXPECT_FALSE(QRect(card->mapTo(window, QPoint()), card->size()).intersects(moved));
    test::AnswerDialog("Overlap");
    ExpectTheEnd();
    EXPECT_THAT(Lines(1), ElementsAre(150, 200));
    EXPECT_EQ(Page(0).zValue(), 0);

    History::Undo();
    Push(Modes::OnePageSpacing, 200, 300);
    test::AnswerDialog("InsertBlankPage");
    ExpectTheEnd();
    // The blank page comes in between: the moved line has it to itself, and the old second page
    // with its line at 150 becomes the third.
    EXPECT_THAT(Lines(1), ElementsAre(200));
    EXPECT_THAT(Lines(2), ElementsAre(150));
    ASSERT_TRUE(test::Await(stack->SaveAsync()).saved);
    EXPECT_THAT(StrokesOnDisk(), ElementsAre(1, 1, 1));

    History::Undo();
    EXPECT_THAT(Lines(0), ElementsAre(400, height - 100));
    // The undo brings the lines back but keeps the inserted page, so the second page is now an
    // empty one and not the one with the line at 150.
    EXPECT_THAT(Lines(1), IsEmpty());
}

// As when the window is minimised or closed.
TEST_F(SpacingTest, ASaveDuringTheQuestionLeavesNothingBetweenThePages)
{
    AddLines(0, {400, height - 100});
    AddLines(1, {150});
    Push(Modes::OnePageSpacing, 200, 300);
    ASSERT_TRUE(test::WaitUntil([] { return Overlay::Top() != nullptr; }));
    ASSERT_TRUE(test::Await(stack->SaveAsync()).saved);
    // Saving with the question still open puts the moved line on the next page, as an overlap
    // would. Both lines there are on disk, and none is lost between the pages.
    EXPECT_THAT(StrokesOnDisk(), ElementsAre(1, 2));

    // The save has already settled the matter, so this answer no longer inserts a page. One undo
    // still takes back the move.
    test::AnswerDialog("InsertBlankPage");
    ExpectTheEnd();
    EXPECT_THAT(Lines(1), ElementsAre(150, 200));
    History::Undo();
    EXPECT_THAT(Lines(0), ElementsAre(400, height - 100));
}

TEST_F(SpacingTest, ATapOrEscapeChangesNothing)
{
    AddLines(0, {400});
    Push(Modes::OnePageSpacing, 200, 0);
    ExpectTheEnd();

    stack->SetCurrentMode(Modes::OnePageSpacing);
    input.Press({500, 200});
    input.Move({500, 300});
    // Escape in the middle of a drag drops the 100 already moved. The move and the release that
    // follow must not take it up again.
    stack->Escape();
    input.Move({500, 350});
    input.Release();
    ExpectTheEnd();
    EXPECT_THAT(Lines(0), ElementsAre(400));
    // The shift shown during the drag is a transform of the selected items, and a leftover would
    // displace the next selection.
    EXPECT_TRUE(Page(0).SelectedItems().transform().isIdentity());
    EXPECT_FALSE(History::CanUndo());
}

TEST_F(SpacingTest, TheWheelLengthensADrag)
{
    AddLines(0, {400});
    stack->SetCurrentMode(Modes::OnePageSpacing);
    input.Press({500, 200}, test::WithMouse);
    input.Wheel({500, 200}, -1);
    // The pointer rests while the view scrolls 120 pixels beneath it. At a zoom of 0.5 these are
    // 240 scene points, so the line goes from 400 to 640. Releasing before the scroll is complete
    // would give a shorter move.
    ASSERT_TRUE(test::WaitUntil([&] { return view.Offset().y() == 120; }));
    input.Release();
    ExpectTheEnd();
    EXPECT_THAT(Lines(0), ElementsAre(640));
}

TEST_F(SpacingTest, NothingMovedLeavesThePaper)
{
    const auto select = [this](int page) {
        stack->SetCurrentMode(Modes::Selecting);
        Page(page).SelectAllLayers();
    };
    const auto drag = [this](int page, double down) {
        const QPointF from = Page(page).mapToScene(Page(page).GetSelectedBoundingRectangle().center());
        input.DragLine(from, from + QPointF(0, down), test::WithMouse);
    };
    const struct {
        const char* what;
        int page;
        double line;
        std::function<void()> move;
        int landsOn;
        bool atTheTop;
    } cases[] = {
        {"dragged above the first page", 0, 300, [&] { select(0), drag(0, -height); }, 0, true},
        {"dragged below the last page", 1, 300, [&] { select(1), drag(1, height); }, 1, false},
        {"carried over the next page and beyond", 0, 300, [&] { select(0), drag(0, 2.0 * height); }, 1, false},
        {"pushed below the last page", 1, 300, [&] { Push(Modes::OnePageSpacing, height + 200, height); }, 1, false},
        {"pulled above the first page", 0, 400, [&] { Push(Modes::OnePageSpacing, 200, -height); }, 0, true},
    };
    // Each case starts with two new pages and a single line, so the one stroke found on `landsOn`
    // is the line that was moved.
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        Open({0, 0});
        GoTo(each.page);
        AddLines(each.page, {static_cast<int>(each.line)});
        each.move();
        ASSERT_TRUE(test::WaitUntil([&] { return Page(each.landsOn).GetStrokeLayer().GetNumStrokes() == 1; }));
        ASSERT_TRUE(test::Await(stack->SaveAsync()).saved);

        // Checks the place as read back from disk, not only the one in memory.
        Reopen();
        GoTo(each.landsOn);
        ASSERT_THAT(Page(each.landsOn).GetStrokeLayer().GetStrokes(), testing::SizeIs(1));
        const QRectF line = Page(each.landsOn).GetStrokeLayer().GetStrokes().front()->BoundingRect();
        // A move that goes too far ends at the edge: the line's bounds touch the top of the page
        // at 0 or its bottom at `height`.
        EXPECT_NEAR(each.atTheTop ? line.top() : line.bottom(), each.atTheTop ? 0 : height, 1);
    }
}

} // namespace
} // namespace pavilune::editor
