/*
 * Draws along the ruler and the protractor and checks that the ink follows their edge instead of
 * the hand. The fixture switches the ruler on over a new note; points are given in pixels from the
 * middle of the view, so the same gesture meets the edge at any zoom. Other tests cover pages
 * whose ink is out of memory, a save in mid stroke, erasing, double taps and the key that toggles
 * the ruler.
 */
#include "editor/support/editor_fixture.h"
#include "editor/support/stack_fixture.h"
#include "setting/settings.h"
#include "sheet/history/history.h"
#include "sheet/sheet_cacher.h"

namespace pavilune::editor {
namespace {

class RulerTest : public test::StackFixture {
protected:
    RulerTest()
    {
        Open({});
        stack->SetRulerOn(true);
    }

    /// The point of the scene that is this many pixels from the middle of the view.
    QPointF At(double x, double y) const { return view.VisibleRect().center() + QPointF(x, y) / view.ZoomFactor(); }
    InkStrokeList Ink(int page) const { return Page(page).GetStrokeLayer().GetStrokes(); }
    /// A shaky stroke that begins just above the ruler's upper edge.
    void DrawAlongEdge(test::Grip grip = test::WithPen)
    {
        // The hand swings from 40 to 120 pixels above the middle. A free stroke is therefore
        // clearly high, while a guided one is almost flat.
        input.Drag({At(-200, -70), At(-50, -90), At(80, -40), At(200, -120)}, grip);
    }
    // Bounds of the last stroke's points in page coordinates, without the pen's width. The page
    // must have a stroke.
    QRectF Course(int page) const { return QPolygonF(Ink(page).back()->Data()->Positions()).boundingRect(); }

    PageView& view = stack->View();
};

TEST_F(RulerTest, AStrokeFollowsTheEdgeAndLandsOnThePageBeneathAtAnyZoom)
{
    stack->SetCurrentPen({.size = 6, .type = PenAttributes::Type::Calligraphy});
    for (const auto& [zoom, grip] : {std::pair(0.5, test::WithMouse), std::pair(2.0, test::WithPen)}) {
        // Offsets are in pixels, so the place on page 1 is multiplied by the zoom.
        view.ChangeView({100, zoom * (Page(1).y() + 200)}, zoom);
        DrawAlongEdge(grip);
        ASSERT_EQ(Ink(1).size(), 1);
        EXPECT_EQ(Ink(1).back()->Attributes().size, QSizeF(6, 12));
        const QRectF course = Page(1).mapRectToScene(Course(1));
        EXPECT_LT(course.height(), 0.1);
        EXPECT_NEAR(course.left(), At(-200, 0).x(), 0.1);
        EXPECT_NEAR(course.right(), At(200, 0).x(), 0.1);
        // The edge is 60 pixels above the middle. The stroke runs about 6 scene units beyond it,
        // half the pen's height of 12.
        EXPECT_NEAR(course.top(), At(0, -60).y() - 6, 3);
        EXPECT_FALSE(stack->IsUpToDate());
        // Besides testing undo, this empties the page, so the next round again expects exactly one
        // stroke.
        History::Undo();
        EXPECT_TRUE(Ink(1).empty());
    }
}

TEST_F(RulerTest, AStrokeOverAPageWhoseInkIsNotBackYetIsKept)
{
    // The ruler stays on when another note is opened, so it is not switched on again here.
    Open({2, 2});
    view.ChangeView({0, Page(1).y() + 200}, 1);
    ASSERT_TRUE(test::WaitUntil([&] { return !Page(1).IsCached(); }));
    // Puts the ink of the page in view out of memory by hand. The new stroke has to bring the two
    // old ones back and join them, which makes 3.
    test::Await(SheetCacher::CacheAsync(&Page(1)));
    ASSERT_TRUE(Page(1).IsCached());

    DrawAlongEdge();
    ASSERT_TRUE(test::WaitUntil([&] { return !Page(1).IsCached() && Ink(1).size() == 3; }));
    EXPECT_LT(Page(1).mapRectToScene(Course(1)).height(), 0.1);
    EXPECT_TRUE(test::Await(stack->SaveAsync()).saved);
    EXPECT_THAT(StrokesOnDisk(), testing::ElementsAre(2, 3));
}

TEST_F(RulerTest, AForcedSaveWritesTheStrokeThatIsUnderWay)
{
    // The stroke is not released until the file has been checked, so the one on disk is the stroke
    // still being drawn.
    input.Press(At(-200, -70));
    input.Move(At(200, -70));
    ASSERT_TRUE(test::Await(stack->SaveAsync()).saved);
    EXPECT_THAT(StrokesOnDisk(), testing::ElementsAre(1));
    input.Release();
}

TEST_F(RulerTest, TheProtractorGuidesAnArc)
{
    stack->SetRulerMode(RulerModes::Protractor);
    // The points are 205, about 170 and 260 pixels from the middle. All of the ink has to end up
    // within 2 pixels of a radius of 201.
    input.Drag({At(205, 0), At(120, -120), At(0, -260)});
    ASSERT_EQ(Ink(0).size(), 1);
    for (const QPointF& point : Ink(0).back()->Data()->Positions())
        EXPECT_NEAR(QLineF(At(0, 0), point).length() * view.ZoomFactor(), 201, 2);
}

TEST_F(RulerTest, TheEraserReachesThePageButASelectingPressDoesNothing)
{
    DrawAlongEdge();
    // A right drag with Control held crosses the stroke, and must neither erase it nor change the
    // mode.
    input.DragLine(At(0, -100), At(0, -30),
                   {.device = PointerDevice::Mouse, .rightButton = true, .modifiers = Qt::ControlModifier});
    EXPECT_EQ(Ink(0).size(), 1);
    EXPECT_TRUE(Page(0).Mode().Is(Modes::Inking));
    Settings::EraserMode.Set(EraserModes::Stroke);
    input.DragLine(At(0, -100), At(0, -30), test::WithEraser);
    EXPECT_TRUE(Ink(0).empty());
}

TEST_F(RulerTest, AnotherModePutsItAway)
{
    stack->SetCurrentMode(Modes::Erasing);
    // Going back to inking does not bring the ruler back, so the stroke keeps the swing of the
    // hand.
    stack->SetCurrentMode(Modes::Inking);
    DrawAlongEdge();
    EXPECT_GT(Course(0).height(), 50);
}

TEST_F(RulerTest, ADoubleTapZoomsAndTakesBackOnlyItsOwnDots)
{
    Settings::InkInputMode.Set(InkInputModes::Touch);
    Settings::DoubleTap.Set(true);
    stack->ApplySettings();
    DrawAlongEdge(test::WithFinger);
    const double zoom = view.ZoomFactor();
    // In touch mode each tap leaves a dot. The double tap zooms and removes both dots, and the
    // width shows that the long stroke is the one left.
    input.Tap(At(0, 200), test::WithFinger);
    input.Tap(At(0, 200), test::WithFinger);
    EXPECT_NEAR(view.ZoomFactor(), 3 * zoom, 0.01);
    ASSERT_EQ(Ink(0).size(), 1);
    EXPECT_GT(Course(0).width(), 100);

    DrawAlongEdge(test::WithFinger);
    EXPECT_EQ(Ink(0).size(), 2);
}

using RulerKeyTest = test::EditorFixture;

TEST_F(RulerKeyTest, TheKeyShowsAndHidesTheRuler)
{
    Start();
    const PageView& view = Sheets().View();
    const QPointF edge = view.VisibleRect().center() - QPointF(0, 70) / view.ZoomFactor();
    // The first press shows the ruler and the second hides it. The line climbs steeply, so its
    // height tells whether it was guided.
    for (const bool guided : {true, false}) {
        Press(Qt::Key_R);
        input.DragLine(edge, edge + QPointF(300, -200));
        EXPECT_EQ(SheetAt(0).GetStrokeLayer().GetStrokes().back()->BoundingRect().height() < 50, guided);
    }
}

} // namespace
} // namespace pavilune::editor
