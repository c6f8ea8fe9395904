/*
 * Draws, drags, turns, pushes and erases across the edge between two stacked pages, and checks
 * what then lies on each page. The fixture opens three empty pages, scrolls an edge into view and
 * plays pen, mouse or eraser input in scene points, where a page's top is its index times the page
 * height. Ink has to end up cut into one stroke on each page, while a shape or text goes whole to
 * a single page. The shared check compares the contents after the gesture, after undo and redo,
 * and after a save and a second reading, so the gesture must be one undo step.
 */
#include "editor/support/page_contents.h"
#include "editor/support/stack_fixture.h"
#include "entities/ink/point_eraser.h"
#include "entities/ink/stroke_splitter.h"
#include "entities/text/text.h"
#include "entities/vertex.h"
#include "setting/settings.h"
#include "setting/settings_current.h"
#include "sheet/history/history.h"
#include "sheet/support/selecting.h"
#include "storage/chunks/page_picture.h"

#include <functional>

namespace pavilune::editor {
namespace {

using testing::ElementsAre;

/// What a gesture leaves across the edge between two pages, and what becomes of it.
class Edges : public test::StackFixture {
protected:
    // Page 0 has to be open before its height can be read. The tests take that height for all
    // pages, also after they open a fresh note.
    Edges()
    {
        Open({0, 0, 0});
        height = Page(0).GetPageSize().height();
    }

    /// Shows the edge below `page` in the middle of the view.
    void ShowEdgeBelow(int page)
    {
        // The view's offset counts in zoomed units, hence the factor. The top of the view lies 900
        // scene points above the edge, so the band from 750 above to 550 below has to fit under
        // it. Waiting until neither page is cached keeps a gesture from starting on a page that is
        // not ready.
        const double edge = (page + 1) * height;
        view.ChangeView({0, (edge - 900) * Zoom}, Zoom);
        ASSERT_TRUE(test::WaitUntil([&] {
            return !Page(page).IsCached() && !Page(page + 1).IsCached() &&
                   view.VisibleRect().contains(QRectF(200, edge - 750, 1500, 1300));
        })) << testing::PrintToString(view.VisibleRect());
    }

    /// With the pen, in scene points.
    void Draw(QPointF from, QPointF to)
    {
        stack->SetCurrentMode(Modes::Inking);
        input.DragLine(from, to);
    }

    // Leaves the stack in selecting mode, which the mouse drags that follow rely on. The signal is
    // sent by hand once the selection is complete.
    void SelectAll(int page)
    {
        stack->SetCurrentMode(Modes::Selecting);
        Page(page).SelectAllLayers();
        emit Page(page).SelectionChanged();
    }

    // Needs a selection on `page`, since the handles are those of the selection; call SelectAll
    // first. `handle` is one of the Vertex values, and `by` is in scene points.
    void DragHandle(int page, int handle, QPointF by)
    {
        const QPointF from = test::HandlesOf(Page(page)).at(handle);
        input.DragLine(from, from + by, test::WithMouse);
    }

    // Counts strokes in memory, one number for each page in page order, so it tells nothing about
    // the files.
    std::vector<int> StrokesOn() const
    {
        std::vector<int> counts;
        for (const Sheet* page : Pages().Sheets())
            counts.push_back(page->GetStrokeLayer().GetNumStrokes());
        return counts;
    }

    /// Of all ink, in scene points.
    QRectF InkBounds() const
    {
        // A null rectangle adds nothing to a union, so the scene's origin does not slip into the
        // result. Without ink the result stays null.
        QRectF bounds;
        for (const Sheet* page : Pages().Sheets()) {
            for (const InkStrokePtr& stroke : page->GetStrokeLayer().GetStrokes())
                bounds |= page->mapRectToScene(stroke->BoundingRect());
        }
        return bounds;
    }

    /// No point of any stroke lies further beyond the edges of its page than the cut lets it run on, nor any corner of
    /// any entity beyond them at all.
    void ExpectNothingAcrossAnEdge() const
    {
        constexpr double Tolerance = 1e-3;
        // `y` is in the page's own coordinates, from 0 at its top to `height` at its bottom. Only
        // these two edges are checked, not the sides.
        const auto within = [&](double y, double beyond = 0) {
            return y >= -beyond - Tolerance && y <= height + beyond + Tolerance;
        };
        for (const Sheet* page : Pages().Sheets()) {
            SCOPED_TRACE(page->SaveIndex());
            for (const InkStrokePtr& stroke : page->GetStrokeLayer().GetStrokes()) {
                // The allowance depends on the attributes of the stroke, so it is asked for anew
                // for each one instead of being one constant.
                const double overrun = StrokeSplitter::Overrun(stroke->Attributes());
                for (const QPointF& point : stroke->Data()->Positions())
                    EXPECT_TRUE(within(point.y(), overrun)) << point.y();
            }
            for (const auto* layer : {&page->GetShapeLayer().Manager(), &page->GetTextLayer().Manager()}) {
                for (const EntityPtr& entity : layer->Items()) {
                    const QRectF box = entity->Geometry().GetAlignedBoundingRectangle();
                    EXPECT_TRUE(within(box.top()) && within(box.bottom())) << box.top() << " " << box.bottom();
                }
            }
        }
    }

    test::NoteContents Contents() const { return test::ContentsOf(Pages().Sheets()); }

    /// `gesture` leaves the contents whole and on their pages, once `settled`, as one undo step, and so they are
    /// read again.
    void ExpectKeptAcrossARestart(const std::function<void()>& gesture, const std::function<bool()>& settled)
    {
        // Taken before the gesture, so whatever a case sets up beforehand belongs to the state
        // that a single undo must bring back.
        const test::NoteContents before = Contents();
        gesture();
        // Nothing has to wait long: the pages are in memory.
        ASSERT_TRUE(test::WaitUntil(settled, std::chrono::seconds(10)));
        ExpectNothingAcrossAnEdge();
        const test::NoteContents after = Contents();
        // If the cut or the move to another page were a step of its own, one undo would leave part
        // of it behind and the difference would not be empty.
        History::Undo();
        EXPECT_EQ(test::Difference(before, Contents(), 1e-3), "") << "undone";
        History::Redo();
        EXPECT_EQ(test::Difference(after, Contents(), 1e-3), "") << "redone";

        // The redo above has put the result back, so this saves the state after the gesture.
        // Reopening reads the files, so it has to come after the save.
        ASSERT_TRUE(test::Await(stack->SaveAsync()).saved);
        Reopen();
        // Files keep whole units.
        EXPECT_EQ(test::Difference(after, Contents(), 1), "") << "read again";
    }

    static constexpr double Zoom = 0.4;
    // Bound before the constructor's body opens the first note and used after each later Open, so
    // it counts on the stack keeping the same view.
    PageView& view = stack->View();
    double height = 0;
};

TEST_F(Edges, InkAcrossAnEdgeIsCutIntoAStrokeOnEachPage)
{
    // Picks the selection up at its centre. Moving ink that spans height - 700 to height - 100
    // down by 400 gives height - 300 to height + 300, which is 300 on either side of the edge.
    const auto dragSelection = [&](double down) {
        SelectAll(0);
        const QPointF from = Page(0).mapToScene(Page(0).GetSelectedBoundingRectangle().center());
        input.DragLine(from, from + QPointF(0, down), test::WithMouse);
    };
    const struct {
        const char* what;
        /// The stroke that the gesture starts from, if any.
        QLineF stroke;
        std::function<void()> gesture;
        /// Where the ink is to lie in the scene.
        QLineF result;
    } cases[] = {
        {"written",
         {},
         [&] { Draw({1000, height - 300}, {1100, height + 300}); },
         {1000, height - 300, 1100, height + 300}},
        {"dragged",
         {1000, height - 700, 1100, height - 100},
         [&] { dragSelection(400); },
         {1000, height - 300, 1100, height + 300}},
        {"grown with a corner",
         {1000, height - 500, 1300, height - 200},
         [&] {
             // The opposite corner stays where it is. The box of 300 by 300 grows by 300 each way,
             // so the ink doubles in size and its lower end moves from height - 200 to height +
             // 100.
             SelectAll(0);
             DragHandle(0, Vertex::BottomRight, {300, 300});
         },
         {1000, height - 500, 1600, height + 100}},
        {"turned at the top of a page",
         {1000, height + 200, 1600, height + 200},
         [&] {
             SelectAll(1);
             // The line is 600 long with its centre at (1300, height + 200). Its left end, 300 to
             // the left of the centre, goes to 300 above it, so the line then stands upright from
             // height - 100 to height + 500 and reaches 100 into the page above.
             const QPointF corner = test::HandlesOf(Page(1)).at(Vertex::TopLeft);
             const QPointF centre = Page(1).mapToScene(Page(1).GetSelectedBoundingRectangle().center());
             // A quarter of a turn round the centre.
             input.DragLine(corner, centre + QPointF(centre.y() - corner.y(), corner.x() - centre.x()),
                            test::WithMouse);
         },
         {1300, height - 100, 1300, height + 500}},
        {"pushed by the spacing tool",
         {1000, height - 700, 1100, height - 100},
         [&] {
             // The drag starts at height - 750, above the top of the stroke at height - 700, so
             // the whole stroke is pushed. It goes down by 400, from -750 to -350.
             stack->SetCurrentMode(Modes::OnePageSpacing);
             input.DragLine({200, height - 750}, {260, height - 350});
         },
         {1000, height - 300, 1100, height + 300}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        Open({0, 0, 0});
        ShowEdgeBelow(0);
        // Only the written case has no stroke to start from. In the others the stroke lies within
        // one page, so that the gesture is what takes it over the edge.
        if (!each.stroke.isNull())
            Draw(each.stroke.p1(), each.stroke.p2());
        ExpectKeptAcrossARestart(each.gesture, [&] { return StrokesOn() == std::vector{1, 1, 0}; });
        // The nib reaches a little beyond the points.
        const QRectF ink = InkBounds();
        // The note has been read again by now, so this measures the ink from the files. The union
        // of both pieces must cover the same stretch as the uncut line.
        const QRectF expected = QRectF(each.result.p1(), each.result.p2()).normalized();
        EXPECT_NEAR(ink.top(), expected.top(), 10);
        EXPECT_NEAR(ink.bottom(), expected.bottom(), 10);
        EXPECT_NEAR(ink.center().x(), expected.center().x(), 10);

        // What a piece runs on beyond its edge is not cut off again by the next gesture.
        for (const int page : {0, 1}) {
            SelectAll(page);
            const QPointF from = Page(page).mapToScene(Page(page).GetSelectedBoundingRectangle().center());
            // A sideways move brings nothing new over the edge. If the piece were cut again at its
            // overrun, the other page would gain a second stroke.
            input.DragLine(from, from + QPointF(40, 0), test::WithMouse);
            EXPECT_EQ(StrokesOn(), (std::vector{1, 1, 0})) << page;
        }
    }
}

// Compares rows of pixels at the edge with rows 60 further in. A straight line covers equally many
// pixels in each row, so a piece that ended in a cap or a slanted end right at the edge would show
// up as a narrower row.
TEST_F(Edges, InkAcrossAnEdgeIsAsWideThereAsBesideIt)
{
    /// How many pixels of a row of a page's picture show ink.
    const auto inkIn = [](const QImage& picture, int row) {
        // Pixels with a gray value of 235 or more count as paper, so the faintest rim of a stroke
        // is left out.
        int count = 0;
        for (int x = 0; x < picture.width(); ++x)
            count += qGray(picture.pixel(x, row)) < 235;
        return count;
    };
    const PenAttributes pens[] = {
        {.color = Qt::darkGreen, .size = 25, .type = PenAttributes::Type::Highlighter},
        {.color = Qt::darkGreen, .size = 25, .type = PenAttributes::Type::HighlighterSquared},
        {.color = Qt::darkBlue, .size = 60},
    };
    // Nearly level, at 45 degrees, and steep.
    const QPointF ways[] = {{700, 250}, {400, 400}, {150, 420}};
    for (const PenAttributes& pen : pens) {
        for (const QPointF way : ways) {
            SCOPED_TRACE(testing::Message() << int(pen.type) << " " << way.x());
            Open({0, 0, 0});
            ShowEdgeBelow(0);
            stack->SetCurrentPen(pen);
            const QPointF middle(1000, height);
            Draw(middle - way, middle + way);
            ASSERT_TRUE(test::WaitUntil([&] { return StrokesOn() == std::vector{1, 1, 0}; }));
            ASSERT_TRUE(test::Await(stack->SaveAsync()).saved);

            // One pixel for each unit of the page, so rows of the picture are rows of the page.
            // The pictures are drawn from the files, which is why the save comes first.
            const QSize size = Page(0).GetPageSize().toSize();
            const QImage above = DrawPageOn(Page(0).File().Path(), SettingsCurrent::Paper(), size);
            const QImage below = DrawPageOn(Page(1).File().Path(), SettingsCurrent::Paper(), size);
            ASSERT_EQ(above.size(), size);
            const int beside = inkIn(above, size.height() - 60);
            // A row crosses a slanted line over more than the pen's width. This also keeps blank
            // rows from passing as equal to each other.
            EXPECT_GT(beside, pen.size);
            for (const auto& [picture, row] : {std::pair(above, size.height() - 1), std::pair(below, 0)})
                EXPECT_NEAR(inkIn(picture, row), beside, 2) << row;
            EXPECT_NEAR(inkIn(below, 60), beside, 2);
        }
    }
}

TEST_F(Edges, AnEraserErasesOnEveryPageThatItPasses)
{
    const struct {
        EraserModes eraser;
        // The strokes left on each page. The point eraser crosses both lines in their middle and
        // leaves two halves of each, while the stroke eraser takes them whole.
        std::vector<int> left;
    } erasers[] = {{EraserModes::PointMedium, {2, 2, 0}}, {EraserModes::Stroke, {0, 0, 0}}};
    for (const auto& [eraser, left] : erasers) {
        // The eraser passes the edge downwards from the first page, then upwards from the second.
        for (const int down : {1, -1}) {
            SCOPED_TRACE(testing::Message() << int(eraser) << " " << down);
            Settings::EraserMode.Set(eraser);
            PointEraser::SetMode(eraser);
            Open({0, 0, 0});
            ShowEdgeBelow(0);
            // Well inside each page.
            Draw({600, height - 400}, {1000, height - 400});
            Draw({600, height + 400}, {1000, height + 400});
            ASSERT_EQ(StrokesOn(), (std::vector{1, 1, 0}));

            input.DragLine({800, height - 600 * down}, {800, height + 600 * down}, test::WithEraser);
            EXPECT_EQ(StrokesOn(), left);
            // The eraser changed two pages in one drag, so one undo has to restore both.
            History::Undo();
            EXPECT_EQ(StrokesOn(), (std::vector{1, 1, 0})) << "one step";
        }
    }
}

// No page lies above the first, so ink can't be cut there. The line's half length is 300 and its
// centre is 150 below the top, so without the nib it can turn about 30 degrees, which leaves it
// some 520 wide. A width under 590 shows that it did turn, and a top of at least 0 that it stopped
// in time.
TEST_F(Edges, ATurnStopsAtTheTopOfTheFirstPage)
{
    view.ChangeView({}, Zoom);
    Draw({1000, 150}, {1600, 150});
    SelectAll(0);
    const QPointF corner = test::HandlesOf(Page(0)).at(Vertex::TopLeft);
    const QPointF centre = Page(0).mapToScene(Page(0).GetSelectedBoundingRectangle().center());
    input.DragLine(corner, centre + QPointF(centre.y() - corner.y(), corner.x() - centre.x()), test::WithMouse);
    EXPECT_THAT(StrokesOn(), ElementsAre(1, 0, 0));
    EXPECT_GE(InkBounds().top(), 0);
    EXPECT_LT(InkBounds().width(), 590) << "turned as far as the paper allows";
}

TEST_F(Edges, AnEntityAcrossAnEdgeGoesWhollyToThePageOfItsCentre)
{
    const auto box = [&](double top) {
        stack->SetCurrentMode(Modes::Shaping);
        stack->SetCurrentShape(EntityType::rect);
        input.DragLine({1000, top}, {1400, top + 400});
    };
    // Page 0 starts at the top of the scene, so `top` is the same height in page and scene
    // coordinates. The new text is the last item of its layer.
    const auto text = [&](double top) {
        stack->SetCurrentMode(Modes::Selecting);
        Page(0).AddTextAndSelect("Where the road ends", false);
        const EntityPtr added = Page(0).GetTextLayer().Items().back();
        added->Move(QPointF(1000, top) - added->Geometry().GetBoundingRectangle().topLeft());
    };
    const auto none = [] {};
    const struct {
        const char* what;
        std::function<void()> setup;
        std::function<void()> gesture;
        /// The page that takes it, and where its top then lies on it.
        int page;
        double top;
    } cases[] = {
        {"a box drawn", none, [&] { box(height - 300); }, 0, height - 400},
        {"a box dragged", [&] { box(height - 1000); },
         [&] {
             SelectAll(0);
             const QPointF from = Page(0).mapToScene(Page(0).GetSelectedBoundingRectangle().center());
             // The box then spans height - 100 to height + 300. Its centre is 100 below the edge,
             // so page 1 takes it and its top is brought down to 0.
             input.DragLine(from, from + QPointF(0, 900), test::WithMouse);
         },
         1, 0},
        {"a text box stretched", [&] { text(height - 500); }, [&] { DragHandle(0, Vertex::BottomRight, {0, 1000}); }, 1,
         0},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        Open({0, 0, 0});
        ShowEdgeBelow(0);
        each.setup();
        // Looks the page up at each call, since this is polled while the item may still be on its
        // way to another page.
        const auto items = [&] {
            const Sheet& page = Page(each.page);
            return page.GetShapeLayer().Items().size() + page.GetTextLayer().Items().size();
        };
        ExpectKeptAcrossARestart(each.gesture, [&] { return items() == 1; });
        const Sheet& page = Page(each.page);
        // There is just one item on the page, so if the shape layer is empty the text layer holds
        // it.
        const EntityPtr& item = page.GetShapeLayer().Items().empty() ? page.GetTextLayer().Items().front()
                                                                     : page.GetShapeLayer().Items().front();
        EXPECT_NEAR(item->Geometry().GetAlignedBoundingRectangle().top(), each.top, 1);
    }
}

} // namespace
} // namespace pavilune::editor
