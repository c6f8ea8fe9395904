/*
 * A page view shown in a real window gets pen, mouse, touch, wheel and key input, and items that
 * record what reaches them stand in its scene. A press is offered from the topmost item down until
 * one takes it, and the taker keeps the drag to its end. What nobody takes becomes scrolling,
 * zooming or a tap. The tests compare the recorded phases with the view's offset and zoom, and
 * wait wherever the view moves by animation.
 */
#include "platform/support/input_driver.h"
#include "platform/view/page_view.h"
#include "support/test_support.h"

#include <QGraphicsRectItem>
#include <QGraphicsTextItem>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

namespace pavilune {
namespace {

using namespace std::chrono_literals;
using enum PointerPhase;
using testing::ElementsAre;

// An item that notes all pointer events, also those it declines, so a test can see that a press
// was offered to it in vain. With isStencil set it also claims the wheel and two-finger turns,
// which the view would otherwise use itself.
struct Recorder : QGraphicsRectItem, PointerTarget {
    using QGraphicsRectItem::QGraphicsRectItem;

    bool OnPointer(const PointerEvent& event) override
    {
        events.push_back(event);
        return takes;
    }
    bool OnWheel(const WheelTurn& turn) override
    {
        notches += turn.notches;
        return isStencil;
    }
    bool TakesTwoFingers() const override { return isStencil; }
    void OnTwoFingers(const TwoFingerStep& step) override { rotation += step.rotation; }

    std::vector<PointerPhase> Phases() const
    {
        std::vector<PointerPhase> phases;
        for (const PointerEvent& event : events)
            phases.push_back(event.phase);
        return phases;
    }

    bool takes = true;
    bool isStencil = false;
    double notches = 0;
    double rotation = 0;
    std::vector<PointerEvent> events;
};

class PageViewTest : public testing::Test {
protected:
    PageViewTest()
    {
        view.resize(600, 400);
        view.SetContentSize({2000, 20000});
        view.show();
        // The scene owns the page from here on, so the fixture keeps a plain pointer. The page
        // already exists, because member initialisers run before this body.
        view.scene()->addItem(page);
    }

    PageView view;
    test::InputDriver input{view};
    Recorder* page = new Recorder(0, 0, 2000, 20000);
};

TEST_F(PageViewTest, APenArrivesWithItsDetailsInTheItemsCoordinates)
{
    page->setPos(100, 1000);
    // The offset counts in view pixels after zooming. Scene (200.25, 1100) at zoom 2 is therefore
    // shown at (400.5 - 150, 2200 - 2000) = (250.5, 200), and the item at (100, 1000) sees
    // (100.25, 100). The fractions must not be rounded away.
    view.ChangeView({150, 2000}, 2);
    input.Press({200.25, 1100},
                {.eraser = true, .rightButton = true, .modifiers = Qt::ShiftModifier, .pressure = 0.75});

    const PointerEvent& press = page->events.back();
    EXPECT_EQ(press.device, PointerDevice::Pen);
    EXPECT_EQ(press.position, QPointF(100.25, 100));
    EXPECT_EQ(press.viewPosition, QPointF(250.5, 200));
    EXPECT_EQ(press.pressure, 0.75F);
    EXPECT_EQ(press.zoom, 2);
    EXPECT_EQ(press.modifiers, Qt::ShiftModifier);
    EXPECT_TRUE(press.isEraser && press.isRightButton);
}

TEST_F(PageViewTest, TheTopmostTakerKeepsTheDragOutsideItself)
{
    for (const test::Grip& grip : {test::WithPen, test::WithMouse, test::WithRightMouse, test::WithFinger}) {
        Recorder taker(0, 0, 50, 50, page);
        // The later child lies on top, so this one is asked first and passes the press on to the
        // taker below it.
        Recorder decliner(0, 0, 50, 50, page);
        decliner.takes = false;
        // The page lives through all passes and would pile up events, whereas the two children are
        // new in each.
        page->events.clear();

        input.Drag({{10, 10}, {300, 300}, {900, 300}}, grip);
        EXPECT_THAT(taker.Phases(), ElementsAre(Enter, Press, Move, Move, Release, Exit));
        EXPECT_THAT(decliner.Phases(), ElementsAre(Enter, Press, Exit));
        EXPECT_THAT(page->Phases(), ElementsAre(Enter, Exit));
        // Event 4 is the release. It lies outside the taker and beyond the view's width of 600,
        // and still arrives with its true position.
        EXPECT_EQ(taker.events[4].position, QPointF(900, 300));
        EXPECT_EQ(taker.events[4].isRightButton, grip.rightButton);
        EXPECT_EQ(view.Offset(), QPointF());
    }
}

TEST_F(PageViewTest, ATouchThroughTheWindowArrivesOnceAndNotAgainAsAMouse)
{
    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    QWindow* window = view.windowHandle();
    // Each temporary sends its touch when it is destroyed at the end of the statement, so these
    // are three separate events.
    QTest::touchEvent(window, screen.get()).press(0, {10, 20});
    QTest::touchEvent(window, screen.get()).move(0, {60, 70});
    QTest::touchEvent(window, screen.get()).release(0, {60, 70});
    EXPECT_THAT(page->Phases(), ElementsAre(Enter, Press, Move, Release, Exit));
    EXPECT_EQ(page->events.back().position, QPointF(60, 70));
}

TEST_F(PageViewTest, ATargetMayGoInMidDrag)
{
    auto doomed = std::make_unique<Recorder>(0, 0, 50, 50, page);
    input.Press({10, 10});
    // The target of the drag is deleted before its release. The view must forget it at once, give
    // the rest of the drag to nobody and serve the next tap as usual, so the page records that tap
    // alone.
    doomed.reset();
    EXPECT_FALSE(view.IsDragging());
    input.Move({20, 20});
    input.Release();
    input.Tap({10, 10});
    EXPECT_THAT(page->Phases(), ElementsAre(Enter, Press, Release, Exit));
}

TEST_F(PageViewTest, AStrokeWhoseReleaseIsLostIsKept)
{
    for (const test::Grip& grip : {test::WithPen, test::WithMouse}) {
        input.Press({10, 10}, grip);
        page->events.clear();
        // A hover means that the pen or button is up, so the missing release is made up for first.
        // It gets the last place of the drag, (10, 10), and not the place of the hover.
        input.Hover({200, 200}, grip);
        EXPECT_THAT(page->Phases(), ElementsAre(Release, Hover));
        EXPECT_EQ(page->events[0].position, QPointF(10, 10));
    }
    input.Press({10, 10});
    page->events.clear();
    // Hiding the view ends the drag with a Release too, and not with a Cancel, which would give up
    // the stroke.
    view.hide();
    EXPECT_THAT(page->Phases(), ElementsAre(Release, Exit));
}

TEST_F(PageViewTest, ASecondFingerCancelsTheStrokeThenPansAndPinches)
{
    input.FingerDown(0, {200, 300});
    input.FingerDown(1, {300, 300});
    // The fingers move one after the other, so in between they are about 100.5 apart instead of
    // 100. After 20 steps of 10 the zoom must be exactly 1 again and the offset 200.
    for (int y = 290; y >= 100; y -= 10) {
        input.FingerMove(0, QPointF(200, y));
        input.FingerMove(1, QPointF(300, y));
    }
    EXPECT_THAT(page->Phases(), ElementsAre(Enter, Press, Cancel, Exit));
    EXPECT_EQ(view.Offset(), QPointF(0, 200));
    EXPECT_EQ(view.ZoomFactor(), 1);

    // The distance grows from 100 to 200, which doubles the zoom. The middle of the fingers showed
    // scene point (250, 300) and has to go on showing it.
    input.FingerMove(0, {150, 100});
    input.FingerMove(1, {350, 100});
    EXPECT_NEAR(view.ZoomFactor(), 2, 1e-9);
    EXPECT_EQ(view.mapToScene(250, 100), QPointF(250, 300));
}

TEST_F(PageViewTest, ATouchThatNobodyTakesPansAndRunsOnUnlessItRested)
{
    page->takes = false;
    QSignalSpy settled(&view, &PageView::ViewChanged);
    input.FingerDown(0, {200, 300});
    input.FingerMove(0, {200, 200});
    // The rest before lifting takes the speed out of the finger, so the view stays at 100. The
    // second finger lifts at once, and the view runs on from 150 by itself.
    input.Pause(500ms);
    input.FingerUp(0);
    ASSERT_TRUE(test::WaitUntil([&] { return !settled.isEmpty(); }));
    EXPECT_EQ(view.Offset(), QPointF(0, 100));

    input.FingerDown(0, {200, 300});
    input.FingerMove(0, {200, 250});
    input.FingerUp(0);
    EXPECT_EQ(view.Offset(), QPointF(0, 150));
    EXPECT_TRUE(test::WaitUntil([&] { return view.Offset().y() > 500; }));
}

TEST_F(PageViewTest, TheHandOfThePenNeitherDrawsNorScrolls)
{
    input.FingerDown(0, {300, 300});
    // A pen coming near cancels the stroke that a finger has begun.
    input.Hover({10, 10});
    EXPECT_THAT(page->Phases(), ElementsAre(Enter, Press, Cancel, Exit, Enter, Hover));

    // With the page declining, any touch that the view accepts would scroll, so an offset of zero
    // shows that a touch was ignored. Fingers that were down while the pen was near stay ignored
    // after it has gone; only one put down later, finger 2, scrolls.
    page->takes = false;
    input.FingerDown(1, {400, 300});
    input.FingerMove(1, {400, 100});
    input.PenAway();
    input.FingerMove(0, {300, 100});
    EXPECT_EQ(view.Offset(), QPointF());

    input.FingerDown(2, {100, 300});
    input.FingerMove(2, {100, 200});
    EXPECT_EQ(view.Offset(), QPointF(0, 100));
}

TEST_F(PageViewTest, TheWheelScrollsAndZoomsAboutThePointerWithinTheLimits)
{
    input.Wheel({300, 200}, -1);
    input.Wheel({300, 200}, -1);
    // Two notches of 120 each, reached by animation.
    ASSERT_TRUE(test::WaitUntil([&] { return view.Offset().y() == 240; }));

    input.Wheel({300, 440}, 3, Qt::ControlModifier);
    EXPECT_GT(view.ZoomFactor(), 1.4);
    // Scene point (300, 440) was shown at (300, 200), as 440 - 240 = 200, and must stay there
    // while zooming. One pixel is allowed for rounding to whole pixels.
    EXPECT_LE((view.mapFromScene(300, 440) - QPoint(300, 200)).manhattanLength(), 1);

    view.SetMinZoomFactor(0.5);
    input.Wheel({300, 440}, -50, Qt::ControlModifier);
    EXPECT_EQ(view.ZoomFactor(), 0.5);
}

TEST_F(PageViewTest, TheSidewaysBarIsThereWhileThereIsRoomToScrollSideways)
{
    const struct {
        double width;
        double zoom;
        bool shown;
    } cases[] = {{2000, 0.25, false}, {2000, 0.5, true}, {2000, 0.28, false}, {2000, 2, true},
                 {500, 1, false},     {500, 1.5, true},  {2000, 1, true},     {300, 1, false}};
    const QScrollBar* bar = view.horizontalScrollBar();
    for (const auto& [width, zoom, shown] : cases) {
        view.SetContentSize({width, 20000});
        view.ChangeView({100, 100}, zoom);
        EXPECT_TRUE(test::WaitUntil([&] { return bar->isVisible() == shown; })) << width << " at " << zoom;
        EXPECT_EQ(view.ScrollableSize().width() > 0, shown) << width << " at " << zoom;
        EXPECT_EQ(view.viewport()->height(), shown ? 400 - bar->height() : 400) << width << " at " << zoom;
    }
}

TEST_F(PageViewTest, TheSwitchesHoldTheViewAgainstTheUserOnly)
{
    view.SetScrollEnabled(false);
    view.SetZoomEnabled(false);
    input.Wheel({300, 200}, 3, Qt::ControlModifier);
    input.FingerDown(0, {200, 300});
    input.FingerDown(1, {300, 300});
    input.FingerMove(0, {100, 50});
    EXPECT_TRUE(view.viewportTransform().isIdentity());

    // The switches bind only the user's input; a call from the program still moves and zooms the
    // view.
    view.ChangeView({0, 500}, 2, PageView::Animation::On);
    EXPECT_TRUE(test::WaitUntil([&] { return view.Offset().y() == 500 && view.ZoomFactor() == 2; }));
}

TEST_F(PageViewTest, AnOverlayItemStaysInPlaceAndTakesWheelAndTwoFingers)
{
    // Children of the overlay are placed in view pixels, so scrolling and zooming leave them where
    // they are. Both fingers come down on this one, and the line between them turns from (100, 0)
    // to (100, 100), which is 45 degrees.
    Recorder ruler(100, 100, 200, 50, view.Overlay());
    ruler.isStencil = true;
    view.ChangeView({300, 5000}, 2);

    input.Wheel(view.mapToScene(150, 120), 1, Qt::ControlModifier);
    input.FingerDown(0, {150, 120});
    input.FingerDown(1, {250, 120});
    input.FingerMove(1, {250, 220});
    EXPECT_EQ(ruler.events.at(1).position, QPointF(150, 120));
    EXPECT_EQ(ruler.notches, 1);
    EXPECT_NEAR(ruler.rotation, 45, 1e-6);
    EXPECT_EQ(view.Offset(), QPointF(300, 5000));
    EXPECT_EQ(view.ZoomFactor(), 2);
}

TEST_F(PageViewTest, OnlyPressesThatNobodyTakesAreTaps)
{
    const QSignalSpy taps(&view, &PageView::Tapped);
    const QSignalSpy doubleTaps(&view, &PageView::DoubleTapped);
    input.Tap({300, 300});
    page->takes = false;
    // Nobody takes this press, but it moves too far for a tap.
    input.DragLine({50, 50}, {150, 50});
    EXPECT_EQ(taps.size(), 0);

    input.Tap({50, 50}, test::WithFinger);
    // Long enough that the taps before and after it do not make a pair. The third tap follows at
    // once, 5 away, and counts as a double tap instead of a third single one.
    input.Pause(1s);
    input.Tap({50, 50}, test::WithFinger);
    input.Tap({55, 50}, test::WithFinger);
    EXPECT_EQ(taps.size(), 2);
    ASSERT_EQ(doubleTaps.size(), 1);
    EXPECT_EQ(doubleTaps[0][0].toPointF(), QPointF(55, 50));
}

TEST_F(PageViewTest, KeysAndInputMethodsReachTheFocusedItemAndNeverScroll)
{
    view.activateWindow();
    ASSERT_TRUE(test::WaitUntil([&] { return view.hasFocus(); }));
    QTest::keyClick(&view, Qt::Key_PageDown);
    EXPECT_EQ(view.Offset(), QPointF());

    QGraphicsTextItem* text = view.scene()->addText({});
    text->setTextInteractionFlags(Qt::TextEditorInteraction);
    text->setFocus();
    // The click lands outside the text item and must not take the focus from it, or the key and
    // the composed letter after it would be lost.
    input.Tap({300, 300}, test::WithMouse);
    QTest::keyClicks(&view, "a");
    QInputMethodEvent composed;
    composed.setCommitString("é");
    QApplication::sendEvent(&view, &composed);
    EXPECT_EQ(text->toPlainText(), "aé");
}

TEST_F(PageViewTest, AFrozenViewShowsWhatItShowedUntilItThaws)
{
    page->setBrush(Qt::white);
    const auto shown = [this] { return view.viewport()->grab().toImage().pixelColor(100, 100); };
    ASSERT_EQ(shown(), QColor(Qt::white));
    view.Freeze();
    page->setBrush(Qt::black);
    // Gives a pending repaint its chance, so that white afterwards comes from the freeze and not
    // from a paint that is still due.
    QCoreApplication::processEvents();
    EXPECT_EQ(shown(), QColor(Qt::white));
    view.Thaw();
    EXPECT_EQ(shown(), QColor(Qt::black));
}

} // namespace
} // namespace pavilune
