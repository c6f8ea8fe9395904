/*
 * Drives selections over a stack of five pages with pen, mouse, finger and keys, and checks which
 * page each item ends up on and where it lies. The pages follow one another without a gap, so page
 * n begins at n * `height` in the scene, and the expected places are worked out from that. Tests
 * draw boxes and strokes, select them, drag them or run a command on them, then compare counts per
 * page and scene rectangles. The undo history is shared by all pages, so the undos in a test
 * depend on the exact number of steps made before them.
 */
#include "editor/sheet_manager/sheet_scroll_viewer.h"
#include "editor/support/editor_fixture.h"
#include "entities/shapes/shape.h"
#include "entities/vertex.h"
#include "setting/settings.h"
#include "sheet/history/history.h"
#include "sheet/selection/selection.h"
#include "sheet/support/selecting.h"

#include <QClipboard>
#include <QGuiApplication>

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <iterator>

namespace pavilune::test {
namespace {

using testing::ElementsAre;

class AcrossPages : public EditorFixture {
protected:
    AcrossPages()
    {
        Open({0, 0, 0, 0, 0});
        // With a rectangular selection, the two ends of a straight drag are opposite corners of
        // the selected area, so DragLine alone can frame items.
        Settings::SelectionMode.Set(SelectionModes::Rectangular);
        height = SheetAt(0).GetPageSize().height();
    }
    // The clipboard belongs to the application and not to the fixture, so what a test copies would
    // otherwise still be there for the next one.
    ~AcrossPages() override { QGuiApplication::clipboard()->clear(); }

    /// A square of 200 that begins at `top` of the first page.
    EntityPtr Box(double top)
    {
        // Leaves the stack in Shaping mode, so a test that wants ink afterwards has to switch to
        // Inking itself.
        Sheets().SetCurrentMode(Modes::Shaping);
        Sheets().SetCurrentShape(EntityType::rect);
        input.DragLine({800, top}, {1000, top + 200});
        // The newest shape of the first page. For a `top` beyond `height` the box lands on a later
        // page, and the result is then not the box just drawn.
        return SheetAt(0).GetShapeLayer().Items().back();
    }

    void DragSelection(int index, double down)
    {
        // The selection's rectangle is in coordinates of its page, while the input takes scene
        // points. Its centre may lie in the gap between two items, and the drag still takes hold
        // of the whole selection there.
        const QPointF from = SheetAt(index).mapToScene(SheetAt(index).GetSelectedBoundingRectangle().center());
        input.DragLine(from, from + QPointF(0, down), WithMouse);
    }

    /// For each page.
    std::vector<int> CountItems() const
    {
        // Strokes and shapes only. Texts are left to CountTexts, which is why replacing everything
        // with a text gives zero on each page here.
        std::vector<int> counts;
        for (const Sheet* sheet : Sheets().GetSheetList().Sheets())
            counts.push_back(sheet->GetStrokeLayer().GetNumStrokes() +
                             static_cast<int>(sheet->GetShapeLayer().Items().size()));
        return counts;
    }

    int CountTexts() const
    {
        int count = 0;
        for (const Sheet* sheet : Sheets().GetSheetList().Sheets())
            count += static_cast<int>(sheet->GetTextLayer().Items().size());
        return count;
    }

    /// Of everything on `index`, in scene points, from the top down.
    std::vector<QRectF> PlacesOn(int index) const
    {
        const Sheet& sheet = SheetAt(index);
        // Scene points make places on different pages comparable, so the lists of two pages can be
        // joined and measured as one arrangement.
        std::vector<QRectF> places;
        for (const EntityPtr& shape : sheet.GetShapeLayer().Items())
            places.push_back(sheet.mapRectToScene(shape->Geometry().GetBoundingRectangle()));
        for (const InkStrokePtr& stroke : sheet.GetStrokeLayer().GetStrokes())
            places.push_back(sheet.mapRectToScene(stroke->BoundingRect()));
        // Shapes and strokes come from separate layers, so the sort gives an order that depends on
        // position alone. Items with the same top are ordered by their left edge.
        std::ranges::sort(places, {}, [](const QRectF& place) { return std::pair(place.top(), place.left()); });
        return places;
    }

    double height = 0;
};

/// How far each of `places` lies from the first.
std::vector<QPointF> Layout(const std::vector<QRectF>& places)
{
    std::vector<QPointF> shape;
    // Rounding to whole points lets callers compare two layouts with ==, although mapping through
    // different pages may leave small fractions. An empty list never reaches front() and gives an
    // empty layout.
    for (const QRectF& place : places)
        shape.push_back((place.topLeft() - places.front().topLeft()).toPoint());
    return shape;
}

TEST_F(AcrossPages, EachItemGoesToThePageThatItsCentreLiesOn)
{
    Write();
    const EntityPtr upper = Box(400);
    // Both pointers are kept through all the drags, so the position checks need the very same
    // entities to move to another page, not copies of them.
    const EntityPtr lower = Box(2000);
    enum class Stop { No, AtTheTop, AtTheBottom };
    const struct {
        double down;
        std::vector<int> counts;
        Stop stop = Stop::No;
        /// Whether the lower box, across the edge, is nudged up to the first page's bottom.
        bool nudged = false;
    } cases[] = {
        {height - 2190, {3, 0, 0, 0, 0}, Stop::No, true},
        {height - 2000, {2, 1, 0, 0, 0}},
        {2 * height - 2000, {0, 2, 1, 0, 0}},
        // Its lower edge would be beyond the last page, or its upper one above the first.
        {5 * height - 2150, {0, 0, 0, 0, 3}, Stop::AtTheBottom},
        {-1000, {3, 0, 0, 0, 0}, Stop::AtTheTop},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.down);
        Press(Qt::CTRL | Qt::Key_A);
        const QRectF selected = SheetAt(0).GetSelectedBoundingRectangle();
        DragSelection(0, each.down);
        // The counts of the nudged case and of the one stopped at the top equal those before the
        // drag, so there only the positions below tell whether the move was right.
        EXPECT_TRUE(WaitUntil([&] { return CountItems() == each.counts; })) << testing::PrintToString(CountItems());
        // A stopped drag moves the selection just as far as the stack allows: up until its top is
        // at 0, or down until its bottom is at 5 * height. All items share that shorter distance.
        const double moved = each.stop == Stop::No         ? each.down
                             : each.stop == Stop::AtTheTop ? -selected.top()
                                                           : 5 * height - selected.bottom();
        EXPECT_NEAR(upper->Element().scenePos().y(), 400 + moved, 1);
        EXPECT_NEAR(lower->Element().scenePos().y(), each.nudged ? height - 200 : 2000 + moved, 1);
        EXPECT_EQ(Sheets().GetSheetList().GetSelectedEntityCount(), 2);

        // Takes the whole move back in one step, so each case starts from the same places.
        Press(Qt::CTRL | Qt::Key_Z);
        EXPECT_THAT(CountItems(), ElementsAre(3, 0, 0, 0, 0));
        EXPECT_NEAR(lower->Element().scenePos().y(), 2000, 1e-3);
    }
}

TEST_F(AcrossPages, ASelectionOnTwoPagesShowsOneFrameAndMovesAsOne)
{
    const EntityPtr upper = Box(400);
    const EntityPtr lower = Box(1000);
    Press(Qt::CTRL | Qt::Key_A);
    // The upper box gets its centre at 500 + height - 550, 50 above the edge, and the lower one at
    // 550 on the second page. This splits the selection.
    DragSelection(0, height - 550);
    ASSERT_THAT(CountItems(), ElementsAre(1, 1, 0, 0, 0));

    // The frame of the first page holds both, and its handles lie over the next page; the next page shows none.
    EXPECT_THAT(HandlesOf(SheetAt(1)), testing::IsEmpty());
    const std::map<int, QPointF> handles = HandlesOf(SheetAt(0));
    const QPointF corner = handles.at(Vertex::BottomRight);
    EXPECT_NEAR(corner.y(), SheetAt(1).mapToScene(lower->Geometry().GetBoundingRectangle().bottomLeft()).y(), 1);
    EXPECT_NEAR(handles.at(Vertex::TopRight).y(), SheetAt(0).mapToScene(upper->Geometry().p1).y(), 1);
    // Both boxes span the same 200 in width, so the frame is 200 wide too. Pulling its corner by
    // 100 must widen each box to 300, including the one on the other page.
    input.DragLine(corner, corner + QPointF(100, 0));
    EXPECT_NEAR(upper->Geometry().GetBoundingRectangle().width(), 300, 1);
    EXPECT_NEAR(lower->Geometry().GetBoundingRectangle().width(), 300, 1);
    const double lowerAt = lower->Element().scenePos().y();

    // Takes hold of the selection by the lower box, on the page that shows no frame. The 1000
    // downwards bring the upper box's centre onto the second page as well.
    input.Press(SheetAt(1).mapToScene(900, 550));
    input.Move(SheetAt(1).mapToScene(900, 1550));
    // While the items are dragged, an earlier page is stacked above the later ones, so that what
    // hangs over its edge is not covered by the next page. The release puts the order back.
    EXPECT_GT(SheetAt(0).zValue(), SheetAt(1).zValue());
    EXPECT_GT(SheetAt(1).zValue(), SheetAt(2).zValue());
    input.Release();
    EXPECT_EQ(SheetAt(0).zValue(), 0);
    EXPECT_THAT(CountItems(), ElementsAre(0, 2, 0, 0, 0));
    // The first undo takes back only the move, and the second one the widening on both pages. The
    // drag that split the selection stays.
    History::Undo();
    EXPECT_THAT(CountItems(), ElementsAre(1, 1, 0, 0, 0));
    EXPECT_NEAR(lower->Element().scenePos().y(), lowerAt, 1);
    History::Undo();
    EXPECT_NEAR(upper->Geometry().GetBoundingRectangle().width(), 200, 1e-3);
    EXPECT_NEAR(lower->Geometry().GetBoundingRectangle().width(), 200, 1e-3);
}

TEST_F(AcrossPages, EveryCommandActsOnAllOfASelectionOnTwoPagesAsOneStep)
{
    // Dragged down, a stroke and a box stay on the first page, and a box and a stroke go on to the second.
    Write();
    const EntityPtr upper = Box(400);
    const EntityPtr lower = Box(1000);
    Sheets().SetCurrentMode(Modes::Inking);
    input.DragLine({300, 1100}, {600, 1150});
    const std::vector<QRectF> before = PlacesOn(0);
    // Of the selection as it lies on both pages, once dragged.
    std::vector<QPointF> layout;
    // Collected page by page and not sorted, so that the offsets before and after an alignment are
    // compared stroke by stroke.
    const auto strokes = [this] {
        std::vector<QRectF> places;
        for (int index : {0, 1}) {
            for (const InkStrokePtr& stroke : SheetAt(index).GetStrokeLayer().GetStrokes())
                places.push_back(SheetAt(index).mapRectToScene(stroke->BoundingRect()));
        }
        return places;
    };
    const auto pasteWhole = [&] {
        // The paste goes to the page on screen, hence the scrolling first. The four items fit on
        // one page, so their layout must be the one they had across the edge. A single undo
        // removes the paste, which keeps it out of the `undos` of the cases.
        Sheets().GetScrollViewer().ScrollToPage(3);
        Press(Qt::CTRL | Qt::Key_V);
        ASSERT_TRUE(WaitUntil([&] { return CountItems()[3] == 4; }));
        EXPECT_EQ(Layout(PlacesOn(3)), layout);
        Sheets().GetScrollViewer().ScrollToPage(0);
        History::Undo();
    };
    // The ink of both pages moves as one block, as on one page, and each item goes to the page of its centre.
    const auto align = [&](const char* command, std::vector<int> counts) {
        const std::vector<QPointF> ink = Layout(strokes());
        Sheets().SelectionCommand(command);
        ASSERT_TRUE(WaitUntil([&] { return CountItems() == counts; })) << testing::PrintToString(CountItems());
        EXPECT_NEAR(upper->Element().scenePos().y(), lower->Element().scenePos().y(), 1);
        EXPECT_EQ(Layout(strokes()), ink);
    };

    const struct {
        const char* name;
        std::function<void()> command;
        // Expected once the command has returned. For a case that pastes, this is after the paste
        // has been undone.
        std::vector<int> counts;
        /// Those of the command, before the one of the drag.
        int undos = 1;
    } cases[] = {
        {"delete, then paste whole",
         [&] {
             Press(Qt::Key_Delete);
             ASSERT_THAT(CountItems(), ElementsAre(0, 0, 0, 0, 0));
             pasteWhole();
         },
         {0, 0, 0, 0, 0}},
        {"copy, then paste whole",
         [&] {
             Press(Qt::CTRL | Qt::Key_C);
             pasteWhole();
         },
         {2, 2, 0, 0, 0},
         0},
        // As any paste: beside the original, on screen, and wholly on the first page, since it fits there.
        {"clone",
         [&] {
             Sheets().SelectionCommand("Clone");
             EXPECT_EQ(SheetAt(0).GetSelection().SelectedPages().size(), 1U);
             EXPECT_EQ(Sheets().GetSheetList().GetSelectedEntityCount(), 2);
             EXPECT_EQ(Sheets().GetSheetList().GetSelectedInkCount(), 2);
         },
         {6, 2, 0, 0, 0}},
        {"align to the bottom", [&] { align("AlignBottom", {1, 3, 0, 0, 0}); }, {1, 3, 0, 0, 0}},
        {"align to the top", [&] { align("AlignTop", {3, 1, 0, 0, 0}); }, {3, 1, 0, 0, 0}},
        {"replace with a text",
         [&] {
             Sheets().SelectionCommand("Replace", QString("Trip"));
             EXPECT_EQ(CountTexts(), 1);
         },
         {0, 0, 0, 0, 0}},
        {"colour",
         [&] {
             Sheets().SelectionCommand("Color", QVariant::fromValue(PenAttributes{.color = Qt::red}));
             EXPECT_EQ(static_cast<const Shape&>(*upper).GetAttributes().color, Qt::red);
             EXPECT_EQ(static_cast<const Shape&>(*lower).GetAttributes().color, Qt::red);
             for (int index : {0, 1})
                 EXPECT_EQ(SheetAt(index).GetStrokeLayer().GetStrokes().front()->Attributes().color, Qt::red);
         },
         {2, 2, 0, 0, 0},
         0},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        Press(Qt::CTRL | Qt::Key_A);
        DragSelection(0, height - 550);
        ASSERT_THAT(CountItems(), ElementsAre(2, 2, 0, 0, 0));
        ASSERT_EQ(SheetAt(0).GetSelection().SelectedPages().size(), 2U);
        const std::vector<QRectF> spread[] = {PlacesOn(0), PlacesOn(1)};
        std::vector<QRectF> both = spread[0];
        both.insert(both.end(), spread[1].begin(), spread[1].end());
        // Sorted in the same way as PlacesOn does it, so that this layout can be compared with
        // that of a paste lying on a single page.
        std::ranges::sort(both, {}, [](const QRectF& place) { return std::pair(place.top(), place.left()); });
        layout = Layout(both);

        each.command();
        EXPECT_EQ(CountItems(), each.counts);
        for (int undo = 0; undo < each.undos; ++undo)
            History::Undo();
        // Compares exact rectangles, since equal counts alone would not show that an item came
        // back to a different place.
        EXPECT_EQ(PlacesOn(0), spread[0]);
        EXPECT_EQ(PlacesOn(1), spread[1]);
        EXPECT_EQ(CountTexts(), 0);
        History::Undo();
        EXPECT_EQ(PlacesOn(0), before);
    }
}

TEST_F(AcrossPages, APasteTallerThanAPageGoesOnToTheNextPageInItsShape)
{
    Box(100);
    // The boxes begin height + 2400 apart, more than a page can hold, so the paste has to spread
    // over two pages.
    Box(height + 2500);
    Press(Qt::CTRL | Qt::Key_A);
    // Frames only the lower box. That two pages are selected afterwards shows that the upper box
    // stays in the selection.
    input.DragLine({700, height + 2400}, {1100, height + 2800});
    ASSERT_EQ(SheetAt(0).GetSelection().SelectedPages().size(), 2U);
    const auto placesOn = [this](int first) {
        std::vector<QRectF> places = PlacesOn(first);
        std::ranges::copy(PlacesOn(first + 1), std::back_inserter(places));
        return places;
    };
    const std::vector<QPointF> layout = Layout(placesOn(0));

    Press(Qt::CTRL | Qt::Key_C);
    Sheets().GetScrollViewer().ScrollToPage(2);
    Press(Qt::CTRL | Qt::Key_V);
    ASSERT_TRUE(WaitUntil([&] { return CountItems() == std::vector{1, 1, 1, 1, 0}; }))
        << testing::PrintToString(CountItems());
    EXPECT_EQ(Layout(placesOn(2)), layout);
    History::Undo();
    EXPECT_THAT(CountItems(), ElementsAre(1, 1, 0, 0, 0));
}

TEST_F(AcrossPages, KeysCutAndPasteOntoThePageOnScreenAndThePenComesBack)
{
    Write();
    input.DragLine({200, 200}, {700, 500}, WithBarrel);
    // Delete also fills the clipboard: nothing is copied before the paste below, which still
    // brings the stroke back.
    Press(Qt::Key_Delete);
    EXPECT_THAT(CountItems(), ElementsAre(0, 0, 0, 0, 0));
    EXPECT_TRUE(SheetAt(0).Mode().Is(Modes::Inking));

    Sheets().GetScrollViewer().ScrollToPage(3);
    Press(Qt::CTRL | Qt::Key_V);
    ASSERT_TRUE(WaitUntil([&] { return SheetAt(3).IsSelectedSheet(); }));
    Press(Qt::CTRL | Qt::Key_C);
    Press(Qt::CTRL | Qt::Key_V);
    EXPECT_THAT(CountItems(), ElementsAre(0, 0, 0, 2, 0));
    // Only the stroke pasted last is selected, not the one it was copied from.
    EXPECT_EQ(Sheets().GetSheetList().GetSelectedInkCount(), 1);

    // A pen tap beside the selection ends it and must not leave a dot of ink, so the count stays
    // at 2.
    input.Tap(SheetAt(3).mapToScene(2000, 1000));
    EXPECT_THAT(CountItems(), ElementsAre(0, 0, 0, 2, 0));
    Write(3);
}

TEST_F(AcrossPages, AFingerThatDoesNotDrawStillTapsAndDrags)
{
    const EntityPtr box = Box(400);
    Sheets().SetCurrentMode(Modes::Selecting);
    input.Pause(std::chrono::seconds(5));
    input.Tap({900, 500}, WithFinger);
    // The drag by 300 in both directions starts inside the box that the tap selected, so the box
    // moves from (800, 400) to (1100, 700) and no new selection is framed.
    input.DragLine({900, 500}, {1200, 800}, WithFinger);
    EXPECT_EQ(box->Geometry().GetBoundingRectangle().toRect(), QRect(1100, 700, 200, 200));
    input.Tap({300, 300}, WithFinger);
    EXPECT_EQ(Sheets().GetCurrentSelectionSheet(), nullptr);
}

} // namespace
} // namespace pavilune::test
