/*
 * Tests the writing area, which moves a zoomed-in view along as the user writes. ZoomIn applies
 * the settings and puts the view at a fixed offset of (1000, 300), and At turns viewport pixels
 * into the scene points that the input takes. Tests then write, tap or rest a hand, and compare
 * the view's offset and the number of strokes.
 */
#include "base/page_metrics.h"
#include "editor/sheet_manager/writing_area.h"
#include "editor/support/stack_fixture.h"
#include "setting/settings.h"

namespace pavilune::editor {
namespace {

using Position = WritingAreaPositions;

class WritingAreaTest : public test::StackFixture {
protected:
    WritingAreaTest()
    {
        Settings::InkInputMode.Set(InkInputModes::PenOnly);
        Open({});
    }

    void ZoomIn(Position position, double timesFit = 3)
    {
        Settings::WritingAreaPosition.Set(position);
        // Settings take effect here, so a test has to change them before it calls ZoomIn.
        stack->ApplySettings();
        view.ChangeView({1000, 300}, timesFit * stack->GetScrollViewer().FitZoom());
    }

    /// A point of the scene by its pixels from the viewport's left edge, or from its right edge when negative.
    QPointF At(int x, int y = 600) const { return view.mapToScene(x < 0 ? view.viewport()->width() + x : x, y); }
    /// Waits for longer than the pane does.
    bool Advances() const
    {
        const QPointF offset = view.Offset();
        // Returns as soon as the view moves, so only a false result costs the full 700 ms.
        return test::WaitUntil([&] { return view.Offset() != offset; }, std::chrono::milliseconds(700));
    }
    int Strokes() const { return Page(0).GetStrokeLayer().GetNumStrokes(); }

    PageView& view = stack->View();
};

TEST_F(WritingAreaTest, AStrokeThatEndsInTheZoneMovesTheViewOnInTheWritingDirection)
{
    for (const bool reverse : {false, true}) {
        Settings::ReverseDirection.Set(reverse);
        ZoomIn(Position::Bottom);
        input.DragLine(At(500), At(reverse ? 100 : -100));
        // The view must not jump at the moment the pen lifts, only after a delay.
        ASSERT_EQ(view.Offset(), QPointF(1000, 300));
        ASSERT_TRUE(test::WaitUntil([&] { return view.Offset().x() != 1000; }));
        // The step is a viewport's width less the red line's offset in pixels, so a strip that
        // wide stays in view. The height does not change.
        const double step = view.viewport()->width() - RedLineOffset * view.ZoomFactor();
        EXPECT_NEAR(view.Offset().x(), reverse ? 1000 - step : 1000 + step, 1);
        EXPECT_EQ(view.Offset().y(), 300);
    }
}

TEST_F(WritingAreaTest, OtherStrokesLeaveTheViewAlone)
{
    ZoomIn(Position::Bottom);
    input.DragLine(At(500), At(-100));
    // Follows at once, while the first stroke's move is still pending, and ends outside the zone,
    // which cancels that move.
    input.DragLine(At(-100), At(500));
    EXPECT_FALSE(Advances()) << "the next stroke ended before the zone";
    input.DragLine(At(500), At(-100, 200));
    EXPECT_FALSE(Advances()) << "above the band";
    ZoomIn(Position::Bottom, 1.9);
    input.DragLine(At(500), At(-100));
    EXPECT_FALSE(Advances()) << "not zoomed in far enough";
    // Switched off at the zoom that does move the view in the other test, so only this setting can
    // be what holds it still.
    Settings::WritingArea.Set(false);
    ZoomIn(Position::Bottom);
    input.DragLine(At(500), At(-100));
    EXPECT_FALSE(Advances()) << "switched off";
}

TEST_F(WritingAreaTest, TheButtonsStepWithEveryDeviceAndLeaveNoInk)
{
    for (const test::Grip grip : {test::WithFinger, test::WithMouse, test::WithPen}) {
        ZoomIn(Position::Full);
        // A tap 20 pixels from the left edge steps back, and one at the right edge steps forward
        // by the same distance, so the view ends where it began.
        input.Tap(At(20, 100), grip);
        EXPECT_LT(view.Offset().x(), 1000);
        input.Tap(At(-20, 100), grip);
        EXPECT_NEAR(view.Offset().x(), 1000, 1);
    }
    EXPECT_EQ(Strokes(), 0);
}

TEST_F(WritingAreaTest, AFingerWritesWhileTheHandRestsOnThePalmGuard)
{
    Settings::InkInputMode.Set(InkInputModes::TouchWithWritingPane);
    ZoomIn(Position::TopPalmGuard);
    // The first finger stands for the resting hand. It moves a little, yet must neither draw nor,
    // together with the second finger, scroll or zoom: one stroke results and the offset stays.
    input.FingerDown(1, {600, 500});
    input.FingerMove(1, {640, 560});
    input.DragLine(At(200, 100), At(400, 200), test::WithFinger);
    input.FingerUp(1);
    EXPECT_EQ(Strokes(), 1);
    EXPECT_EQ(view.Offset(), QPointF(1000, 300));

    // A real pen needs no guard.
    input.Hover(At(200, 100));
    EXPECT_TRUE(view.PalmGuard().isNull());
}

TEST_F(WritingAreaTest, ADoubleTapBringsTheTappedPointToTheStartOfTheBand)
{
    Settings::DoubleTap.Set(true);
    const QPointF tapped(1200, 1000);
    const double zoom = 3 * stack->GetScrollViewer().FitZoom();
    // Measured at three times the fitting zoom although the view starts at the fitting one, so the
    // double tap has to zoom in as well.
    const QPointF inset = QPointF(RedLineOffset, LineHeight) * zoom;
    for (const auto& [position, reverse, place] :
         {std::tuple(Position::Bottom, false, QPointF(inset.x(), view.height() - inset.y())),
          std::tuple(Position::TopPalmGuard, true, QPointF(view.width() - inset.x(), inset.y()))}) {
        Settings::ReverseDirection.Set(reverse);
        ZoomIn(position, 1);
        // Sets these two taps apart from those of the round before.
        input.Pause(std::chrono::seconds(1));
        input.Tap(tapped, test::WithFinger);
        input.Tap(tapped, test::WithFinger);
        EXPECT_LE((view.mapFromScene(tapped) - place).manhattanLength(), 3);
    }
}

} // namespace
} // namespace pavilune::editor
