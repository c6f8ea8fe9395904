/*
 * Sends pen, mouse and finger input to an ink canvas in a real window and checks the strokes
 * collected, the events passed on and the pixels shown. The central comparison is ShowsItsInk: it
 * draws a snapshot of the container from scratch with InkRenderer and sets it against what the
 * canvas put on screen. Screen lets pending repaints happen first, so an area that the canvas
 * forgot to report as changed keeps its old pixels and shows up as a difference. The last tests
 * watch how the drawing work and the memory for tiles are kept within limits.
 */
#include "platform/ink/canvas_in_view.h"
#include "platform/ink/ink_canvas.h"
#include "platform/ink/ink_renderer.h"
#include "platform/ink/ink_tiles.h"
#include "platform/support/handwriting.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

namespace pavilune {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;
using enum PointerPhase;

const InkDrawingAttributes Highlighter{.color = Qt::yellow, .size = {30, 30}, .drawAsHighlighter = true};

/// The largest difference in any channel of any pixel.
int Difference(const QImage& a, const QImage& b)
{
    // Both images need four bytes a pixel, and the second must be at least as large as the first,
    // whose size sets the loops.
    int most = 0;
    for (int y = 0; y < a.height(); ++y) {
        const uchar* const rowA = a.constScanLine(y);
        const uchar* const rowB = b.constScanLine(y);
        for (int i = 0, end = 4 * a.width(); i < end; ++i)
            most = std::max(most, std::abs(rowA[i] - rowB[i]));
    }
    return most;
}

class InkCanvasTest : public CanvasInView {
protected:
    /// What the window shows after repainting only what it was told to.
    QImage Screen()
    {
        // The scene gathers its changes in one turn of the event loop, and the window paints in the next.
        for (int turn = 0; turn < 3; ++turn)
            QCoreApplication::processEvents();
        // The frame around the viewport shifts it inside the window, and the grab counts from the
        // window's corner.
        const QRect area = view.viewport()->geometry();
        return view.screen()
            ->grabWindow(view.winId(), area.x(), area.y(), area.width(), area.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

    /// Allows for the rounding of translucent layers. By default, of what the window shows after repainting.
    bool ShowsItsInk(QImage screen = {})
    {
        if (screen.isNull())
            screen = Screen();
        QImage fresh(screen.size(), QImage::Format_RGB32);
        fresh.setDevicePixelRatio(screen.devicePixelRatio());
        fresh.fill(Qt::white);
        QPainter painter(&fresh);
        // The same mapping from canvas to viewport as on screen, scroll and zoom included, so that
        // the pixels line up.
        painter.setTransform(canvas.deviceTransform(view.viewportTransform()));
        InkRenderer::Draw(painter, ink.Snapshot());
        // An empty grab has no rows, and its difference would be 0. The first condition keeps that
        // from passing as a match.
        return !screen.isNull() && Difference(screen, fresh) <= 3;
    }

    std::vector<PointerPhase> UnprocessedDrag(Grip grip)
    {
        std::vector<PointerPhase> phases;
        // The connection ends with this object. Without it, a later drag would write to a list
        // that is gone.
        const QObject listener;
        QObject::connect(&canvas, &InkCanvas::UnprocessedInput, &listener, [&](const PointerEvent& event) {
            // Moves of the pointer without a press depend on the device, so only the phases of the
            // drag itself are kept.
            if (event.phase != Enter && event.phase != Hover && event.phase != Exit)
                phases.push_back(event.phase);
        });
        input.Pause(std::chrono::seconds(5));
        input.Drag({{100, 100}, {200, 100}}, grip);
        return phases;
    }
};

TEST_F(InkCanvasTest, CollectsWhatThePenWritesInPageUnits)
{
    // Scrolled and at double zoom, a position in window pixels differs from one in page units, so
    // a forgotten conversion cannot go unnoticed.
    view.ChangeView({100, 100}, 2);
    canvas.SetDefaultDrawingAttributes({.color = Qt::blue});
    QStringList heard;
    QObject::connect(&canvas, &InkCanvas::StrokeStarted, [&] { heard << "started"; });
    QObject::connect(&canvas, &InkCanvas::StrokeEnded, [&] { heard << "ended"; });
    QObject::connect(&canvas, &InkCanvas::StrokesCollected, [&](const InkStrokeList& strokes) {
        heard << "collected";
        // By the time of this signal the container already holds the new stroke.
        EXPECT_EQ(strokes, ink.GetStrokes());
    });

    input.Press({100, 100}, {.pressure = 0.25});
    input.Move({150, 120}, 0.9);
    input.Move({200, 100}, 0.9);
    input.Release();

    EXPECT_THAT(heard, ElementsAre("started", "ended", "collected"));
    ASSERT_EQ(ink.GetStrokes().size(), 1U);
    const InkStrokeData& stroke = *ink.GetStrokes()[0]->Data();
    EXPECT_THAT(stroke.Positions(), ElementsAre(QPointF(100, 100), QPointF(150, 120), QPointF(200, 100)));
    EXPECT_EQ(stroke.points.first().pressure, 0.25F);
    EXPECT_GT(stroke.points.last().pressure, 0.7F);
    EXPECT_EQ(stroke.attributes.color, QColor(Qt::blue));
    EXPECT_GT(stroke.times.duration, 0);
}

TEST_F(InkCanvasTest, TheLightestTapLeavesAFullDot)
{
    canvas.SetDefaultDrawingAttributes({.size = {6, 6}});
    input.Tap({50, 50}, {.pressure = 0.02});
    // A width that followed the pressure of 0.02 would leave next to nothing. The full size of 6
    // reaches 3 to each side of 50, from 47 to 53.
    EXPECT_EQ(ink.BoundingRect(), QRectF(47, 47, 6, 6));
}

TEST_F(InkCanvasTest, PassesOnWhatDoesNotInk)
{
    for (const Grip& grip : {WithEraser, WithBarrel, WithRightMouse})
        EXPECT_THAT(UnprocessedDrag(grip), ElementsAre(Press, Move, Release));
    EXPECT_THAT(UnprocessedDrag(WithFinger), IsEmpty());
    // The finger may have scrolled the page, so the view goes back to where the next drags expect
    // it.
    view.ChangeView({}, 1);

    canvas.SetInking(false);
    canvas.SetTouchEnabled(true);
    for (const Grip& grip : {WithPen, WithMouse, WithFinger})
        EXPECT_THAT(UnprocessedDrag(grip), ElementsAre(Press, Move, Release));

    // Once the press is declined, the move and the release of that drag must not follow.
    QObject::connect(&canvas, &InkCanvas::UnprocessedInput, [this] { canvas.DeclinePress(); });
    EXPECT_THAT(UnprocessedDrag(WithPen), ElementsAre(Press));

    canvas.SetInking(true);
    canvas.SetInputEnabled(false);
    EXPECT_THAT(UnprocessedDrag(WithPen), IsEmpty());
    // Covers every drag above: none of them may have left ink behind.
    EXPECT_THAT(ink.GetStrokes(), IsEmpty());
}

TEST_F(InkCanvasTest, ASecondFingerDropsAFingersStrokeButNothingDropsThePens)
{
    canvas.SetTouchEnabled(true);
    input.FingerDown(1, {100, 100});
    input.FingerMove(1, {200, 100});
    // The growing stroke is on screen but not yet in the container, so the two must differ. This
    // also proves that the finger was inking at all.
    EXPECT_FALSE(ShowsItsInk());
    input.FingerDown(2, {300, 300});
    EXPECT_THAT(ink.GetStrokes(), IsEmpty());
    EXPECT_TRUE(ShowsItsInk());
    input.FingerUp(1);
    input.FingerUp(2);

    input.Press({100, 100});
    input.Move({200, 100});
    view.CancelDrag();
    // The pen's stroke is kept with what was written so far. A line from 100 to 200 of width 2
    // reaches 1 further on each side, which gives 99 and 102.
    EXPECT_EQ(ink.BoundingRect(), QRectF(99, 99, 102, 2));
}

TEST_F(InkCanvasTest, AStrokeLooksTheSameBeforeAndAfterThePenIsLifted)
{
    // Writing lies underneath because both pens let it show through, and a wrong order of layers
    // would be seen only there.
    ink.AddStrokes(Handwriting(20, {20, 100, 600, 300}));
    for (const InkDrawingAttributes& pen :
         {Highlighter, InkDrawingAttributes{.kind = InkKind::Pencil, .size = {8, 8}}}) {
        canvas.SetDefaultDrawingAttributes(pen);
        const InkPoints points = Scribble({40, 40, 500, 400}, 1, 60);
        input.Press(points.first().Position());
        for (const InkPoint& point : points) {
            input.Move(point.Position(), point.pressure);
            // Painting after every move builds the live stroke up piece by piece. Drawn all at
            // once, it would not reveal seams or parts laid on twice.
            QCoreApplication::processEvents();
        }
        const QImage live = Screen();
        input.Release();
        EXPECT_LE(Difference(live, Screen()), 3);
        EXPECT_TRUE(ShowsItsInk());
    }
}

TEST_F(InkCanvasTest, APenMoveRepaintsOnlyTheGrowingEnd)
{
    struct Watcher : QObject {
        bool eventFilter(QObject*, QEvent* event) override
        {
            // Gathers the bounds of all repaints. Returning false lets the viewport go on and
            // paint as usual.
            if (event->type() == QEvent::Paint)
                painted |= static_cast<QPaintEvent*>(event)->rect();
            return false;
        }
        QRect painted;
    } watcher;
    Screen();
    input.Press({10, 10});
    for (int i = 20; i < 400; i += 10)
        input.Move(QPointF(i, i));
    // Lets the repaints of the long stroke finish before the watcher listens, so that it hears
    // only of the one move that follows.
    Screen();
    view.viewport()->installEventFilter(&watcher);
    input.Move({400, 400});
    Screen();
    EXPECT_TRUE(watcher.painted.contains(400, 400));
    // The last move goes from 390 to 400. The square from 350 to 409 leaves room for the curve
    // before it to change, but not for a repaint of the whole stroke.
    EXPECT_TRUE(QRect(350, 350, 60, 60).contains(watcher.painted)) << testing::PrintToString(QRectF(watcher.painted));
}

TEST_F(InkCanvasTest, ShowsWhatAFreshDrawingWouldAfterEveryChange)
{
    const InkStrokeList writing = Handwriting(60, {20, 20, 580, 500});
    // Each step works on what the ones before it left, so their order matters. The removed
    // strokes, for instance, are not among those recoloured or moved later.
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"load", [&] { ink.AddStrokes(writing); }},
        {"highlight", [&] { ink.AddStroke(StraightStroke({10, 40}, {600, 300}, Highlighter)); }},
        {"remove", [&] { ink.RemoveStrokes({writing[1], writing[44]}); }},
        {"recolour", [&] { writing[24]->SetAttributes({.kind = InkKind::Pencil, .color = Qt::red, .size = {9, 9}}); }},
        {"move and add",
         [&] {
             // A shift of 33.3 is no whole number of pixels, so moving finished pixels along would
             // not match a fresh drawing.
             ink.MoveStrokes({writing[3], writing[4]}, {33.3, 210});
             ink.AddStroke(StraightStroke({10, 250}, {600, 250}, Highlighter));
         }},
        {"scroll", [&] { view.ChangeView({37, 101}, 1); }},
        {"zoom far", [&] { view.ChangeView({300, 200}, 2.7); }},
        {"clear", [&] { ink.Clear(); }},
    };
    for (const auto& [what, act] : steps) {
        act();
        EXPECT_TRUE(ShowsItsInk()) << what;
    }
}

TEST_F(InkCanvasTest, BecomesCrispOnceTheZoomRests)
{
    ink.AddStrokes(Handwriting(10));
    ASSERT_TRUE(ShowsItsInk());
    view.ChangeView({}, 1.3);
    // Right after a small change of zoom the picture may still be a scaled one, so sharpness is
    // waited for and not demanded at once.
    EXPECT_TRUE(WaitUntil([this] { return ShowsItsInk(); }));
}

TEST_F(InkCanvasTest, WithoutASizeShowsInkWhereverItLies)
{
    canvas.SetSize({});
    // The ink begins at -200, left of and above the canvas's own origin, and this position brings
    // it into view at 100. A canvas that clipped at its origin would lose it.
    canvas.setPos(300, 300);
    ink.AddStrokes(Handwriting(4, {-200, -200, 400, 100}));
    EXPECT_TRUE(ShowsItsInk());
    ink.MoveStrokes(ink.GetStrokes(), {0, 300});
    // Moves the item and not the ink, so the strokes stay as they are while their place on screen
    // changes.
    canvas.moveBy(17, -9);
    EXPECT_TRUE(ShowsItsInk());
}

TEST_F(InkCanvasTest, DrawsAStrokeOfMillionsOfPointsOverSeveralPaintings)
{
    // Five times what may be drawn at once, so a single painting cannot finish it.
    const InkStrokePtr huge = InkStroke::Create(Scribble({20, 20, 580, 500}, 1, 5 * InkTiles::MaxPointsDrawnAtOnce));
    ink.AddStroke(huge);
    // One painting draws some of the tiles.
    EXPECT_FALSE(ShowsItsInk(view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32)));
    EXPECT_TRUE(WaitUntil([this] { return ShowsItsInk(); }));
    // The stroke keeps all its points; only the drawing is divided up.
    EXPECT_EQ(huge->Data()->points.size(), 5 * InkTiles::MaxPointsDrawnAtOnce);
}

TEST_F(InkCanvasTest, TilesKeepToTheirBudgetAndGoWithTheInk)
{
    // Lines across the whole page leave ink in every column that the views below pass over.
    for (double y = 10; y < 800; y += 20)
        ink.AddStroke(StraightStroke({0, y}, {PageSize.width(), y}, {.size = {0.2, 0.2}}, 2));
    qsizetype most = 0;
    // Five rows of 25 views, each painted by the grab, ask for far more tiles than one window
    // needs.
    for (double y = 0; y < 2500; y += 512) {
        for (double x = 0; x < 19000; x += 768) {
            view.ChangeView({x, y}, 8);
            view.viewport()->grab();
            most = std::max(most, InkTiles::BytesInUse());
        }
    }
    // The lower bound shows that the budget was really put under pressure. Without it, a run that
    // used few tiles would pass as well.
    EXPECT_THAT(most, testing::AllOf(testing::Gt(InkTiles::Budget * 9 / 10), testing::Le(InkTiles::Budget)));
    // Tiles from the first view may have been given up since, and they have to be drawn again.
    view.ChangeView({}, 8);
    EXPECT_TRUE(ShowsItsInk());
    ink.Clear();
    EXPECT_EQ(InkTiles::BytesInUse(), 0);
}

} // namespace
} // namespace pavilune
