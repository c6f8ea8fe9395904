/*
 * Plays pen, mouse, finger and keyboard input to a sheet and checks what it leaves on the page, in
 * the mode and in the history. Most tests choose a mode, send a gesture through the fixture's
 * input object and then look at the layers' lists. The same gesture can write, erase, select,
 * scroll or type, depending on the mode, the device, its buttons and the settings, so the order of
 * setup and gesture matters. Results that come after a delay, such as drawing on the screen or
 * telling a single tap from a double one, are waited for.
 */
#include "entities/ink/point_eraser.h"
#include "entities/shapes/shape.h"
#include "entities/text/text.h"
#include "platform/richtext/rich_edit_box.h"
#include "setting/settings.h"
#include "setting/settings_current.h"
#include "sheet/history/history.h"
#include "sheet/input/tap_handler.h"
#include "sheet/support/sheet_fixture.h"

#include <QSignalSpy>
#include <QTest>
#include <QTextCursor>

#include <cmath>
#include <numbers>

namespace pavilune {
namespace {

using namespace test;
using testing::IsEmpty;
using testing::SizeIs;

class PageInput : public SheetFixture {
protected:
    // Returns a copy, while Shapes and Texts hand out references to the layers' own lists, which
    // follow later changes.
    InkStrokeList Strokes() { return Page().GetStrokeLayer().GetStrokes(); }
    const EntityList& Shapes() { return Page().GetShapeLayer().Items(); }
    const EntityList& Texts() { return Page().GetTextLayer().Items(); }

    // The eraser's kind is set both in the settings and in PointEraser before Erasing begins, so
    // that a gesture finds the two in agreement.
    void UseEraser(EraserModes eraser)
    {
        Settings::EraserMode.Set(eraser);
        PointEraser::SetMode(eraser);
        SetMode(Modes::Erasing);
    }

    /// A fingertip that rolls a little.
    void FingerTap(QPointF at) { input.Drag({at, at + QPointF(3, 3)}, WithFinger); }
};

TEST_F(PageInput, PenMouseAndFingerWriteWithTheCurrentPen)
{
    QSignalSpy ended(&Page(), &Sheet::StrokeEnded);
    Page().SetCurrentPen({.color = Qt::red, .size = 12});
    input.DragLine({100, 100}, {400, 100}, WithFinger);
    input.DragLine({100, 200}, {400, 200}, WithMouse);
    input.DragLine({100, 300}, {400, 300}, WithPen);

    ASSERT_THAT(Strokes(), SizeIs(3));
    EXPECT_EQ(ended.last().first().toPointF(), QPointF(400, 300));
    // The pixel is the middle of the third stroke, well inside a line of size 12. It is polled
    // because painting may come later than the input.
    EXPECT_TRUE(WaitUntil([&] { return Screen().pixelColor(250, 300) == Qt::red; }));
}

TEST_F(PageInput, ButtonsAndKeysChooseBetweenErasingAndSelecting)
{
    constexpr auto Mouse = PointerDevice::Mouse;
    // The barrel button outweighs the eraser end. A plain right button erases, Ctrl or Shift alone
    // turns it to selecting, and both together make it erase again.
    const struct {
        const char* name;
        Grip grip;
        bool selects;
    } cases[] = {
        {"eraser end", WithEraser, false},
        {"barrel", WithBarrel, true},
        {"barrel and eraser end", {.eraser = true, .rightButton = true}, true},
        {"right button", WithRightMouse, false},
        {"with Ctrl", {Mouse, false, true, Qt::ControlModifier}, true},
        {"with Shift", {Mouse, false, true, Qt::ShiftModifier}, true},
        {"with both", {Mouse, false, true, Qt::ControlModifier | Qt::ShiftModifier}, false},
    };
    for (const auto& [name, grip, selects] : cases) {
        SCOPED_TRACE(name);
        // Strokes kept by a selecting case pile up at the same place. When the plain right button
        // has its turn three lie there, and its drag across x 250 has to take them all.
        DrawStroke({100, 200}, {400, 200});
        const std::size_t before = Strokes().size();
        input.DragLine({250, 100}, {250, 300}, grip);
        EXPECT_EQ(Strokes().size(), selects ? before : 0);
        EXPECT_EQ(Page().CanSelect(), selects);
        // The grip changes the mode only for the time being; this brings back Inking for the next
        // case.
        Page().RestoreOverriddenMode();
        EXPECT_TRUE(Page().Mode().Is(Modes::Inking));
    }
}

TEST_F(PageInput, APenAsksOnlyWhileFingersStillDraw)
{
    QSignalSpy asked(&Page(), &Sheet::DisableInkTouch);
    input.Hover({100, 100}, WithMouse);
    EXPECT_EQ(asked.count(), 0);
    input.Hover({100, 100});
    input.PenAway();
    EXPECT_EQ(asked.count(), 1);

    Settings::InkInputMode.Set(InkInputModes::PenOnly);
    // Makes the sheet take up the changed setting. From here on the pen has nothing to ask, and a
    // finger scrolls the page instead of writing.
    Page().TouchEnableInit();
    input.Hover({100, 100});
    input.PenAway();
    input.DragLine({100, 500}, {100, 100}, WithFinger);
    EXPECT_EQ(asked.count(), 1);
    EXPECT_THAT(Strokes(), IsEmpty());
    EXPECT_GT(view.Offset().y(), 0);
}

TEST_F(PageInput, DrawsShapesAndKeepsCirclesRound)
{
    Page().SetCurrentPen({.color = Qt::blue, .size = 6});
    EXPECT_EQ(DrawShape(EntityType::rect, {100, 100}, {300, 200})->Geometry().GetBoundingRectangle(),
              QRectF(100, 100, 200, 100));
    // The drag is 300 wide and 100 high, yet width and height must come out equal.
    const auto circle = DrawShape(EntityType::circle, {400, 100}, {700, 200});
    EXPECT_EQ(circle->Geometry().GetBoundingRectangle().width(), circle->Geometry().GetBoundingRectangle().height());
    EXPECT_EQ(circle->GetAttributes().color, Qt::blue);

    SetMode(Modes::Shaping);
    input.Tap({50, 50});
    EXPECT_THAT(Shapes(), SizeIs(2));
    EXPECT_THAT(Strokes(), IsEmpty());
}

TEST_F(PageInput, InTheShapesInkingModeAFigureSnapsAndAllElseStaysInk)
{
    Settings::InkingMode.Set(InkingModes::InkToShape);
    QList<QPointF> circle;
    // Sixty steps of 6 degrees round (400, 300) with radius 120; the last point falls on the first
    // and closes the figure.
    for (int i = 0; i <= 60; ++i)
        circle << QPointF(400 + 120 * std::cos(i * std::numbers::pi / 30),
                          300 + 120 * std::sin(i * std::numbers::pi / 30));
    input.Drag(circle);
    ASSERT_THAT(Shapes(), SizeIs(1));
    EXPECT_EQ(dynamic_cast<const Shape&>(*Shapes().front()).Type(), EntityType::circle);
    EXPECT_THAT(Strokes(), IsEmpty());

    // A hook of three points, and a zigzag.
    input.Drag({{100, 600}, {130, 660}, {160, 600}});
    input.Drag({{300, 600}, {340, 680}, {380, 600}, {420, 680}, {460, 600}, {500, 680}});
    EXPECT_THAT(Shapes(), SizeIs(1));
    EXPECT_THAT(Strokes(), SizeIs(2));
}

TEST_F(PageInput, ASecondFingerCancelsWhatTheFirstBegan)
{
    for (const Modes tool : {Modes::Inking, Modes::Shaping, Modes::Texting}) {
        SetMode(tool);
        // Counting the scene's items also catches a half-drawn preview that the page's own layers
        // would not show.
        const auto itemsBefore = view.scene()->items().size();
        input.FingerDown(1, {100, 100});
        input.FingerMove(1, {200, 200});
        input.FingerDown(2, {400, 400});
        input.FingerUp(1);
        input.FingerUp(2);
        EXPECT_EQ(view.scene()->items().size(), itemsBefore);
        EXPECT_TRUE(Page().IsEmpty());
        EXPECT_TRUE(Page().GetStatus().IsUpToDate());
        EXPECT_FALSE(History::CanUndo());
    }
}

TEST_F(PageInput, ADoubleTapTakesBackOnlyItsOwnDots)
{
    QSignalSpy doubleTapped(&Page(), &Sheet::DoubleTapped);
    for (const Modes tool : {Modes::Inking, Modes::Shaping}) {
        SetMode(tool);
        input.DragLine({100, 100}, {400, 100}, WithFinger);
        const QStringList before = ContentOf(Page());
        FingerTap({500, 500});
        FingerTap({505, 500});
        // Both dots are gone again and the line is still there. They leave no step either, as the
        // single Undo below removes the line.
        EXPECT_EQ(ContentOf(Page()), before);

        History::Undo();
        EXPECT_TRUE(Page().IsEmpty());
    }
    ASSERT_EQ(doubleTapped.count(), 2);
    // The second tap went down at (505, 500) and rolled by (3, 3), so the place reported is where
    // it was lifted. The count of two is one double tap per tool.
    EXPECT_EQ(doubleTapped.last().first().toPointF(), QPointF(508, 503));
}

TEST_F(PageInput, ASingleTapLeavesADotButNoShape)
{
    FingerTap({100, 400});
    SetMode(Modes::Shaping);
    FingerTap({500, 500});
    input.DragLine({100, 100}, {400, 100}, WithFinger);
    const EntityPtr line = Shapes().back();

    // The shape made by the tap may stay until the tap is known to be single, hence the wait. The
    // line drawn meanwhile must be the one that survives.
    ASSERT_TRUE(WaitUntil([&] { return Shapes().size() == 1; }));
    EXPECT_EQ(Shapes().front(), line);
    EXPECT_THAT(Strokes(), SizeIs(1));
}

TEST_F(PageInput, AFigureThatEndsWhereItBeganIsNoTap)
{
    QSignalSpy doubleTapped(&Page(), &Sheet::DoubleTapped);
    // Start and end coincide, so only the way between them tells this figure from a tap. The real
    // tap that follows must not pair up with it.
    input.Drag({{100, 100}, {300, 100}, {300, 300}, {100, 300}, {100, 100}}, WithFinger);
    FingerTap({100, 100});
    EXPECT_EQ(doubleTapped.count(), 0);
    EXPECT_THAT(Strokes(), SizeIs(2));
}

TEST(TapHandler, TellsSingleTapsFromDoubleTaps)
{
    TapHandler taps;
    QSignalSpy single(&taps, &TapHandler::SingleTapped);
    QSignalSpy twice(&taps, &TapHandler::DoubleTapped);
    const auto touch = [&taps](QPointF from, QPointF to) {
        taps.Start({.viewPosition = from});
        taps.End({.viewPosition = to});
    };

    // This touch travels 200 and is no tap, so the one after it, at the place where it ended, has
    // no partner. The third is 300 away from the second and does not pair with it either.
    touch({0, 0}, {200, 0});
    touch({200, 0}, {200, 0});
    touch({500, 0}, {500, 0});
    ASSERT_TRUE(WaitUntil([&] { return single.count() == 1; }));
    // The tap before this one has already been announced as single, so the same spot starts a new
    // count. The next touch, 5 units away, completes the double tap.
    touch({500, 0}, {500, 0});
    EXPECT_EQ(twice.count(), 0);
    touch({505, 0}, {505, 0});
    EXPECT_EQ(twice.count(), 1);

    Settings::DoubleTap.Set(false);
    touch({0, 0}, {0, 0});
    touch({0, 0}, {0, 0});
    EXPECT_EQ(twice.count(), 1);
}

TEST_F(PageInput, TheStrokeEraserTakesWholeStrokesAndShapes)
{
    DrawStroke({100, 200}, {400, 200});
    DrawShape(EntityType::rect, {100, 300}, {400, 600});
    const InkStrokePtr beside = DrawStroke({600, 200}, {800, 200});
    UseEraser(EraserModes::Stroke);

    // The way down crosses the stroke at y 200 and the rectangle's upper edge at y 300, while the
    // stroke from x 600 on is out of reach.
    input.DragLine({250, 105}, {250, 405});
    EXPECT_EQ(Strokes(), InkStrokeList{beside});
    EXPECT_THAT(Shapes(), IsEmpty());
    EXPECT_EQ(mode, Modes::Erasing);

    // A trembling press beside the ink, where the eraser still covers it.
    DrawStroke({100, 500}, {400, 500});
    DrawShape(EntityType::rect, {100, 600}, {400, 700});
    // Both presses are 6 units from the ink: below the stroke at y 500 and above the rectangle's
    // edge at y 600.
    for (const QPointF at : {QPointF(250, 506), QPointF(250, 594)}) {
        input.Press(at);
        input.Move(at + QPointF(1, 0));
        input.Release();
    }
    EXPECT_EQ(Strokes(), InkStrokeList{beside});
    EXPECT_THAT(Shapes(), IsEmpty());

    // With this setting one erasing gesture is enough to go back to Inking.
    Settings::BackToPen.Set(true);
    input.Tap({700, 200}, WithMouse);
    EXPECT_THAT(Strokes(), IsEmpty());
    EXPECT_EQ(mode, Modes::Inking);
}

TEST_F(PageInput, PointErasingCutsAndIsUndoneInOneStepPerRun)
{
    DrawStroke({100, 200}, {900, 200});
    DrawShape(EntityType::rect, {100, 400}, {400, 600});
    const QStringList before = ContentOf(Page());
    UseEraser(EraserModes::PointMedium);

    // Two cuts make three pieces of the stroke. Together with the erasing of the rectangle after
    // them they form one undo step.
    input.DragLine({310, 105}, {310, 305});
    input.DragLine({630, 105}, {630, 305});
    EXPECT_THAT(Strokes(), SizeIs(3));
    input.DragLine({250, 352}, {250, 452});
    EXPECT_THAT(Shapes(), IsEmpty());
    const QStringList afterShape = ContentOf(Page());
    // Erasing a shape ends the run, so this cut is a step of its own: the first Undo takes back
    // only this one, the second all that came before.
    input.DragLine({790, 105}, {790, 305});
    const QStringList last = ContentOf(Page());
    EXPECT_NE(last, afterShape);

    History::Undo();
    EXPECT_EQ(ContentOf(Page()), afterShape);
    History::Undo();
    EXPECT_EQ(ContentOf(Page()), before);
    History::Redo();
    History::Redo();
    EXPECT_EQ(ContentOf(Page()), last);
}

TEST_F(PageInput, AnErasersTapCutsWhatItLiesOnWhicheverWayTheHandTrembles)
{
    const QPointF jitters[] = {{1, 0}, {-1, 0}, {0, 1}, {1, -1}};
    for (std::size_t row = 0; row < std::size(jitters); ++row) {
        const QPointF jitter = jitters[row];
        SCOPED_TRACE(testing::PrintToString(std::pair(jitter.x(), jitter.y())));
        const double y = 200 + 100 * static_cast<double>(row);
        DrawStroke({100, y}, {900, y});
        // Counted after the new stroke is drawn, so that one cut adds exactly one piece: 1 becomes
        // 2 in the first row, 3 becomes 4 in the second.
        const std::size_t before = Strokes().size();
        UseEraser(EraserModes::PointMedium);
        // Beside the ink, but well within the eraser's reach of it.
        const QPointF press(500, y + 12);
        input.Press(press);
        input.Move(press + jitter);
        input.Release();
        EXPECT_THAT(Strokes(), SizeIs(before + 1));
        SetMode(Modes::Inking);
    }

    DrawShape(EntityType::rect, {600, 620}, {900, 720});
    UseEraser(EraserModes::PointMedium);
    input.Press({750, 610});
    input.Move({751, 610});
    input.Release();
    EXPECT_THAT(Shapes(), IsEmpty());
    // Four strokes cut in two give 8 pieces, and the opened rectangle adds 2.
    EXPECT_THAT(Strokes(), SizeIs(std::size(jitters) * 2 + 2)) << "the rest of its outline, on either side";
}

TEST_F(PageInput, TheCursorPictureFollowsThePointerInItsModes)
{
    const QColor paper = Screen().pixelColor(300, 300);
    SetMode(Modes::Viewing);
    input.Hover({308, 300}, WithMouse);
    // The picture reaches to the left of the pointer, so a pixel 6 units beside it has to be dark.
    EXPECT_LT(Screen().pixelColor(302, 300).green(), 100);
    EXPECT_EQ(view.viewport()->cursor().shape(), Qt::BlankCursor);

    view.ChangeView({0, 55}, 1);
    EXPECT_EQ(Screen().pixelColor(300, 300), paper);

    SetMode(Modes::Inking);
    // With the page scrolled by 55 this point lies at pixel (300, 300), where Inking must leave
    // the bare paper.
    input.Hover({300, 355}, WithMouse);
    EXPECT_EQ(Screen().pixelColor(300, 300), paper);
    EXPECT_EQ(view.viewport()->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(PageInput, TypingEndsWithTheBoxSelectedAndATapResumesIt)
{
    const TextPtr text = TypeText({300, 300}, "Hello");
    ASSERT_TRUE(text);
    EXPECT_EQ(mode, Modes::Typing);
    EXPECT_EQ(text->Geometry().GetBoundingRectangle().width(), SettingsCurrent::PaddedWidth());

    input.Tap({300, 700});
    EXPECT_EQ(mode, Modes::Selecting);
    EXPECT_EQ(Page().GetSelectedEntities(), EntityList{text});

    // The tap lands in the existing box, so typing goes on at its end and no second box is made.
    EXPECT_EQ(TypeText({300, 320}, "!"), text);
    EXPECT_THAT(Texts(), SizeIs(1));
    EXPECT_EQ(text->GetAsciiValue(), "Hello!\r");

    SetMode(Modes::Inking);
    // No box has the focus in Inking, so the keys must change nothing.
    QTest::keyClicks(&view, "lost");
    EXPECT_FALSE(Page().GetTextLayer().GetFocused());
    EXPECT_EQ(text->GetAsciiValue(), "Hello!\r");
}

TEST_F(PageInput, ATappedBoxKeepsToTheLinesOfRuledPaperOnly)
{
    const auto topOfBoxAt = [this](double y) {
        const TextPtr text = TypeText({300, y}, "a");
        Page().GetTextLayer().CloseEditing();
        return text->Geometry().GetBoundingRectangle().top();
    };
    const double first = topOfBoxAt(4 * LineHeight + 5);
    // The taps are 4 * LineHeight + 40 apart, but the boxes only 4 * LineHeight, since each top is
    // drawn to a line. On the blank paper below, the top is simply 17 above the tap.
    EXPECT_EQ(topOfBoxAt(8 * LineHeight + 45) - first, 4 * LineHeight);

    SettingsCurrent::Paper().paperName = "/Assets/Paper/Square/HighRes/blank.png";
    EXPECT_EQ(topOfBoxAt(700), 700 - 17);
}

TEST_F(PageInput, TheUsualKeysStyleWhatIsTyped)
{
    const TextPtr text = TypeText({300, 300}, "plain ");
    QTest::keyClick(&view, Qt::Key_B, Qt::ControlModifier);
    QTest::keyClick(&view, Qt::Key_U, Qt::ControlModifier);
    QTest::keyClicks(&view, "loud");

    // The shortcuts change the format at the cursor and add no characters of their own.
    EXPECT_EQ(text->GetAsciiValue(), "plain loud\r");
    const QFont font = text->Box().textCursor().charFormat().font();
    EXPECT_TRUE(font.bold() && font.underline() && !font.italic());
}

TEST_F(PageInput, ABoxLeftEmptyVanishesWithItsUndoStep)
{
    SetMode(Modes::Texting);
    input.DragLine({200, 200}, {600, 400});
    ASSERT_THAT(Texts(), SizeIs(1));
    EXPECT_EQ(Texts().front()->Geometry().GetBoundingRectangle().width(), 400);

    // Tapping elsewhere ends the typing. An empty box is removed with its step, and the mode stays
    // Texting instead of going to Selecting.
    input.Tap({300, 700});
    EXPECT_THAT(Texts(), IsEmpty());
    EXPECT_EQ(mode, Modes::Texting);
    EXPECT_FALSE(History::CanUndo());
}

TEST_F(PageInput, TextThatReachesTheBottomGoesOnInOneBoxOfTheNextPage)
{
    TextLayer& next = AddPage().GetTextLayer();
    // The sheet only announces the overflow; this handler carries it over. FindOrCreateText has to
    // find its earlier box again, or the second Return would open another one.
    QObject::connect(&Page(), &Sheet::TextOverflow, [&next](Text* text) {
        next.FindOrCreateText(*text)->InsertTextOverflow(text->GetTextOverflow());
    });
    TypeText({300, Page().GetPageSize().height() - 100}, "last");
    QTest::keyClick(&view, Qt::Key_Return);
    QTest::keyClick(&view, Qt::Key_Return);

    ASSERT_THAT(next.Items(), SizeIs(1));
    EXPECT_EQ(next.Items().front()->Geometry().GetBoundingRectangle().topLeft(), QPointF(Settings::RedLineOffset, 35));
    EXPECT_FALSE(Page(1).GetStatus().IsUpToDate());
}

} // namespace
} // namespace pavilune
