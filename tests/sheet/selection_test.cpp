/*
 * Checks what a user can do with a selection: pick items by lasso, rectangle or tap, drag handles,
 * move, align, restyle and replace. The tests draw on a real page through pointer events, then
 * compare the entities' rectangles, the handles shown or the page's text listing with worked-out
 * values. Drags arrive in steps, so several expected results are those of the last step the page
 * accepted, not of the pointer's end. Settings and the undo history are shared state, so loops
 * undo or select again before the next round.
 */
#include "entities/pictures/picture.h"
#include "entities/shapes/shape.h"
#include "entities/text/text.h"
#include "entities/vertex.h"
#include "setting/settings.h"
#include "sheet/history/history.h"
#include "sheet/selection/selection_actions.h"
#include "sheet/support/selecting.h"
#include "sheet/support/sheet_fixture.h"

#include <gmock/gmock.h>

namespace pavilune::test {
namespace {

using testing::ElementsAre;
using testing::Key;

QRectF RectOf(const EntityPtr& entity)
{
    return entity->Geometry().GetBoundingRectangle();
}

// Starts in Selecting, while the base fixture starts in Inking. The drawing helpers switch the
// mode for their own drag and put it back, so tests can draw and select in turn.
class Selecting : public SheetFixture {
protected:
    Selecting() { SetMode(Modes::Selecting); }

    EntityPtr Box(const QRectF& rect) { return DrawShape(EntityType::rect, rect.topLeft(), rect.bottomRight()); }

    /// It is selected.
    EntityPtr AddPicture(const QRectF& rect)
    {
        // The new picture is the last of its layer, which is how it is found again below. Its
        // rectangle is then set straight on the geometry and not by a drag, so a test starts from
        // exact numbers.
        Page().AddPictureAndSelect(PictureSource::FromBytes(PagePicture(Qt::red, {40, 20})));
        const EntityPtr picture = Page().GetPictureLayer().Items().back();
        picture->Geometry().SetBoundingRectangle(rect);
        picture->UpdatePoints();
        return picture;
    }

    void DragHandle(int index, QPointF by, Grip grip = WithPen)
    {
        // Looked up at the moment of the drag, since handles move with the selection. A handle
        // that isn't shown makes `at` throw, which fails the test and keeps it from pressing on
        // bare paper.
        const QPointF from = HandlesOf(Page()).at(index);
        input.DragLine(from, from + by, grip);
    }

    // The page's own count leaves out ink, so the strokes are added: one stroke and two boxes give
    // 3.
    int CountSelected() { return Page().CountSelected() + static_cast<int>(Page().GetSelectedStrokes().size()); }
    void Command(const QString& tag, const QVariant& value = {})
    {
        SelectionActions::SelectionCommand(Page(), tag, value);
    }
};

TEST_F(Selecting, LassoRectangleAndTapSelectWithEveryDevice)
{
    DrawStroke({100, 100}, {200, 150});
    Box({400, 400, 100, 100});
    Box({500, 100, 100, 100});
    // The long side runs from (850, 50) to (50, 550). The box at (500, 100) lies just inside it:
    // its far corner (600, 200) is at 550/800 + 150/500 = 0.99 of the way. The box at (400, 400)
    // is outside, at 1.14 with its nearest corner. With the stroke, that makes 2.
    const QList<QPointF> triangle{{50, 50}, {850, 50}, {50, 550}};

    for (const Grip grip : {WithFinger, WithMouse, WithPen}) {
        SCOPED_TRACE(static_cast<int>(grip.device));
        input.Pause(std::chrono::seconds(5));
        Settings::SelectionMode.Set(SelectionModes::Lasso);
        input.Drag(triangle, grip);
        EXPECT_EQ(CountSelected(), 2);
        // Encloses no item, but its point (300, 180) lies in the selection's bounds, which reach
        // from (100, 100) to (600, 200). That is enough to keep the selection, unlike the distant
        // rectangle further down.
        input.Drag({{700, 300}, {300, 180}, {300, 300}}, grip);
        EXPECT_EQ(CountSelected(), 2) << "a lasso round nothing that meets the selection";

        Settings::SelectionMode.Set(SelectionModes::Rectangular);
        // Drawn from the bottom right to the top left, so the rectangle has to work in either
        // direction. It takes in the box at (400, 400), the third item.
        input.DragLine({550, 550}, {350, 350}, grip);
        EXPECT_EQ(CountSelected(), 3) << "a lasso adds";
        input.DragLine({700, 600}, {800, 700}, grip);
        EXPECT_EQ(CountSelected(), 0) << "a lasso round nothing, far away";

        input.Tap({150, 125}, grip);
        // Ten units inside the box enclose nothing and count as a tap. The stroke picked just
        // before has to drop out, or the bounds would begin at x = 100.
        input.DragLine({550, 150}, {560, 160}, grip);
        EXPECT_EQ(Page().GetSelectedBoundingRectangle(), QRectF(500, 100, 100, 100)) << "a tap replaces";
        input.Tap({900, 700}, grip);
        EXPECT_EQ(CountSelected(), 0);
    }
}

TEST_F(Selecting, ATapMeetsAThinFigureOrAStrokeAFewPixelsAwayAtAnyZoom)
{
    Page().SetCurrentPen({.size = 4});
    // As thick as its pen: what is drawn is its rectangle.
    const EntityPtr sliver = Box({50, 200, 200, 4});
    const InkStrokePtr stroke = DrawStroke({50, 100}, {250, 100});
    // The reach of a tap is measured in screen pixels: 4 below the drawn edge hits, 10 misses. At
    // zoom 0.25 these are 16 and 40 units, at zoom 2 they are 2 and 5.
    for (const double zoom : {0.25, 1.0, 2.0}) {
        SCOPED_TRACE(zoom);
        view.ChangeView({}, zoom);
        for (const double below : {sliver->GetDrawnRectangle().bottom(), stroke->BoundingRect().bottom()}) {
            // Before anything is selected, whose handles a tap would grab.
            input.Tap({150, below + 10 / zoom});
            EXPECT_EQ(CountSelected(), 0);
            input.Tap({150, below + 4 / zoom});
            EXPECT_EQ(CountSelected(), 1);
            Page().UnselectAll();
        }
    }
}

TEST_F(Selecting, TheBarrelButtonSelectsWhileInking)
{
    Settings::SelectionMode.Set(SelectionModes::Rectangular);
    DrawStroke({100, 100}, {200, 150});
    for (const Grip grip :
         {WithBarrel, Grip{.device = PointerDevice::Mouse, .rightButton = true, .modifiers = Qt::ShiftModifier}}) {
        // Set in each round, so that the second grip begins in Inking whatever mode the first
        // selection left behind.
        SetMode(Modes::Inking);
        input.DragLine({50, 50}, {300, 300}, grip);
        EXPECT_EQ(CountSelected(), 1);
        // Still the one stroke drawn at the start: the selecting drag itself must leave no ink.
        EXPECT_EQ(Page().GetStrokeLayer().GetNumStrokes(), 1);
    }
}

// A line has a handle at each end, a shape four corners, a picture four more on its edges, and a
// mixed group just the corners of its common bounds.
TEST_F(Selecting, HandlesSuitWhatIsSelected)
{
    const auto line = DrawShape(EntityType::arrow, {300, 100}, {100, 200});
    const EntityPtr box = Box({400, 400, 100, 100});

    Page().SelectEntity(*line);
    // The numbers of a line's handles stand for its ends, not for places: BottomLeft is where the
    // drag began, here the upper right end, and TopRight is where it ended.
    EXPECT_EQ(HandlesOf(Page()),
              (std::map<int, QPointF>{{Vertex::BottomLeft, {300, 100}}, {Vertex::TopRight, {100, 200}}}));
    Page().SelectEntity(*box);
    EXPECT_THAT(HandlesOf(Page()), ElementsAre(Key(1), Key(2), Key(3), Key(4)));
    AddPicture({600, 100, 200, 100});
    EXPECT_EQ(HandlesOf(Page()).size(), 8U);
    Page().SelectAllLayers();
    // Line, box and picture together span (100, 100) to (800, 500). The numbers run clockwise from
    // the top left.
    EXPECT_EQ(HandlesOf(Page()),
              (std::map<int, QPointF>{{1, {100, 100}}, {2, {800, 100}}, {3, {800, 500}}, {4, {100, 500}}}));
    SetMode(Modes::OnePageSpacing);
    EXPECT_TRUE(HandlesOf(Page()).empty());
}

TEST_F(Selecting, HandlesHaveOneSizeOnScreenAndLeaveRoomToMoveASmallSelection)
{
    // At zoom 0.4 this box is 24 pixels wide, about as much as one handle reaches to a side.
    // Without room kept free in the middle, it could be resized but not moved.
    const EntityPtr box = Box({100, 100, 60, 60});
    for (const double zoom : {0.4, 1.0, 4.0}) {
        SCOPED_TRACE(zoom);
        Page().SelectEntity(*box);
        view.ChangeView({}, zoom);
        const QPointF corner = HandlesOf(Page()).at(Vertex::BottomRight);
        const auto drag = [&](QPointF from) { input.DragLine(from, from + QPointF(50, 50), WithMouse); };

        // A press 22 pixels beside the corner still takes the handle, one 26 pixels away doesn't.
        // At zoom 0.4 that is 55 against 65 units, at zoom 4 it is 5.5 against 6.5.
        drag(corner + QPointF(22 / zoom, 0));
        EXPECT_EQ(RectOf(box), QRectF(100, 100, 110, 110));
        History::Undo();
        Page().SelectEntity(*box);
        // Lies 17 units in from the corner (160, 160) both ways, which is under 7 pixels at zoom
        // 0.4, and yet it has to move the box.
        drag({143, 143});
        EXPECT_EQ(RectOf(box), QRectF(150, 150, 60, 60));
        History::Undo();
        Page().SelectEntity(*box);
        // No Undo follows, because this drag misses the handle and changes nothing. An Undo here
        // would take back the drawing of the box.
        drag(corner + QPointF(26 / zoom, 0));
        EXPECT_EQ(RectOf(box), QRectF(100, 100, 60, 60));
    }
}

TEST_F(Selecting, EveryHandleCanBeReachedWhereverTheSelectionLies)
{
    // Turned, a box at the top of the first page has the corner of its rotate handle above the paper, where the view
    // cannot go; at the left edge, its corners are beside the paper.
    const EntityPtr box = Box({400, 30, 300, 60});
    box->Geometry().rotateAngle = 30;
    box->UpdatePoints();
    const EntityPtr edge = Box({0, 600, 300, 60});
    for (const double zoom : {0.4, 1.0}) {
        for (const EntityPtr& entity : {box, edge}) {
            SCOPED_TRACE(testing::Message() << zoom << (entity == box ? " turned" : " at the edge"));
            view.ChangeView({}, zoom);
            Page().SelectEntity(*entity);
            // Half a handle in scene units. The reachable area is shrunk by it, so that a handle
            // has to fit in whole and not just with its centre.
            const double reach = Adorner::Size / 2 / zoom;
            const QRectF room = view.ReachableRect().adjusted(reach, reach, -reach, -reach);
            for (const auto& [index, center] : HandlesOf(Page()))
                EXPECT_TRUE(room.contains(center)) << index << ' ' << center.x() << ',' << center.y();
        }
    }

    // The rotate handle turns the box from where it is shown.
    view.ChangeView({}, 1);
    Page().SelectEntity(*box);
    // TopLeft is the handle that rotates. Turned by 30 degrees about its centre (550, 60), the box
    // has that corner near (435, -41), above the paper, so the handle is shown elsewhere. Pulling
    // it down turns the box back past 0, which shows that the turn is reckoned from the handle's
    // shown place.
    DragHandle(Vertex::TopLeft, {0, 150});
    EXPECT_LT(box->Geometry().rotateAngle, 0);
}

TEST_F(Selecting, AHandleReshapesOneEntityAsOneUndoStep)
{
    const EntityPtr picture = AddPicture({200, 200, 400, 200});
    const EntityPtr box = Box({700, 200, 100, 100});
    // The box goes by both directions of the drag and may flip: its corner (800, 300) dragged to
    // (500, 150) passes the fixed corner (700, 200). A quarter turn that is 0.2 units off still
    // gives exactly 90. A picture's corner keeps the ratio, so 200 less width takes 100 off the
    // height, while its edge follows one direction and ignores the 30 across. In the last row the
    // sixth step of 60 leaves 40 by 20, and the seventh would pass zero.
    const struct {
        EntityPtr entity;
        int handle;
        QPointF by;
        QRectF result;
        double angle = 0;
    } cases[] = {
        {box, Vertex::BottomRight, {100, 900}, {700, 200, 200, 1000}},
        {box, Vertex::BottomRight, {-300, -150}, {500, 150, 200, 50}},
        {box, Vertex::TopLeft, {100, 0.2}, {700, 200, 100, 100}, 90},
        {picture, Vertex::TopRight, {-200, 0}, {200, 300, 200, 100}},
        {picture, Vertex::LeftEdge, {100, 30}, {300, 200, 300, 200}},
        // The last of the ten moves that left something.
        {picture, Vertex::TopEdge, {0, 300}, {200, 380, 400, 20}},
        {picture, Vertex::BottomRight, {-600, 0}, {200, 200, 40, 20}},
    };
    for (const auto& each : cases) {
        // The difference of the addresses is the row's index, which names the failing case in the
        // output.
        SCOPED_TRACE(&each - cases);
        // A copy, because the drag changes the entity's own geometry. One Undo has to bring it
        // back, although the drag came in many moves.
        const EntityGeometry before = each.entity->Geometry();
        Page().SelectEntity(*each.entity);
        DragHandle(each.handle, each.by);
        EXPECT_EQ(RectOf(each.entity), each.result);
        EXPECT_EQ(each.entity->Geometry().rotateAngle, each.angle);
        History::Undo();
        EXPECT_EQ(each.entity->Geometry(), before);
    }
}

TEST_F(Selecting, AHandleLeavesEverySideLongEnoughForTheFile)
{
    const EntityPtr picture = AddPicture({200, 200, 400, 200});
    Box({700, 200, 100, 100});
    // Each drag ends where a side would be less than a unit: of the picture, of its window, of the picture in a group.
    const struct {
        int handle;
        QPointF by;
        bool group = false;
    } cases[] = {
        {Vertex::TopRight, {-399.3, 0}},
        {Vertex::RightEdge, {-399.3, 0}},
        {Vertex::BottomRight, {-598.6, 0}, true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        if (each.group)
            Page().SelectAllLayers();
        else
            Page().SelectEntity(*picture);
        DragHandle(each.handle, each.by);
        const QSizeF window = picture->Geometry().GetBoundingRectangle().size();
        EXPECT_GE(std::min(window.width(), window.height()), 2);
        // Written and read back while the side is at its smallest, to prove that the file holds
        // the same item as the page.
        Save();
        EXPECT_EQ(ContentOf(*Reopen()), ContentOf(Page()));
        History::Undo();
    }
}

TEST_F(Selecting, AHandleTakesNothingFurtherOffThePaper)
{
    // The cases below count on this width: a change of the default paper should stop here and not
    // show up as odd rectangles.
    ASSERT_EQ(Page().GetPageSize().width(), 2500);
    const EntityPtr high = Box({700, 100, 100, 100});
    const EntityPtr right = Box({2300, 1000, 100, 100});
    // Each drag goes in ten steps, of which the last that kept to the paper stays.
    const struct {
        EntityPtr entity;
        int handle;
        QPointF by;
        QRectF result;
    } cases[] = {
        {high, Vertex::TopRight, {0, -300}, {700, 10, 100, 190}},
        {right, Vertex::BottomRight, {300, 0}, {2300, 1000, 190, 100}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        Page().SelectEntity(*each.entity);
        DragHandle(each.handle, each.by);
        EXPECT_EQ(RectOf(each.entity), each.result);
        History::Undo();
    }

    const EntityPtr wide = Box({2000, 2000, 300, 100});
    const EntityPtr below = Box({2200, 2100, 100, 100});
    Page().UnselectAll();
    input.Pause(std::chrono::seconds(5));
    Settings::SelectionMode.Set(SelectionModes::Rectangular);
    // Picks the two new boxes by a rectangle, since selecting all layers would also take `high`
    // and `right`, and with them other bounds.
    input.DragLine({1990, 1990}, {2320, 2220});
    ASSERT_EQ(CountSelected(), 2);
    // The two boxes span 300 by 200. Six steps of 30 widen that to 480, with the right edge at
    // 2480, and a seventh would leave the paper. The factor is 1.6, so `below` starts at 2000 +
    // 200 * 1.6 = 2320 across and 2000 + 100 * 1.6 = 2160 down.
    DragHandle(Vertex::BottomRight, {300, 0});
    EXPECT_EQ(RectOf(wide), QRectF(2000, 2000, 480, 160));
    EXPECT_EQ(RectOf(below), QRectF(2320, 2160, 160, 160));
}

TEST_F(Selecting, TheCornerOfACroppedPictureFollowsThePointer)
{
    const EntityPtr picture = AddPicture({200, 200, 400, 200});
    // Cuts the window of the picture to 200 by 200. The corner then has to keep this square and
    // not the 2:1 of the whole picture, so 100 more each way ends at 300 by 300 under the finger.
    DragHandle(Vertex::RightEdge, {-200, 0}, WithFinger);
    DragHandle(Vertex::BottomRight, {100, 100}, WithFinger);
    EXPECT_EQ(RectOf(picture), QRectF(200, 200, 300, 300));
}

TEST_F(Selecting, AGroupChangesOnlyAtTheRelease)
{
    const EntityPtr box = Box({100, 100, 200, 200});
    const InkStrokePtr stroke = DrawStroke({150, 200}, {250, 200});
    const QStringList before = ContentOf(Page());
    Page().SelectAllLayers();

    // Takes the bottom right handle. The move to x = 500 doubles the width of 200, so the
    // preview's corner goes to (500, 500) though the pointer is at y = 350. The next two moves,
    // past the opposite corner and far off the paper, are refused and leave that preview standing.
    input.Press({300, 300});
    input.Move({500, 350});
    input.Move({50, 50});
    input.Move({30000, 300});
    // During the drag the handles alone show the new size. Entities and ink keep their data until
    // the release.
    EXPECT_EQ(ContentOf(Page()), before);
    EXPECT_EQ(HandlesOf(Page()).at(Vertex::BottomRight), QPointF(500, 500)) << "the last valid preview";
    EXPECT_FALSE(view.IsScrollEnabled());
    input.Release();
    EXPECT_TRUE(view.IsScrollEnabled());
    EXPECT_EQ(RectOf(box), QRectF(100, 100, 400, 400));
    // Ink is scaled about the same fixed corner (100, 100): the start (150, 200) goes to (200,
    // 300), and the length doubles to 200.
    EXPECT_EQ(stroke->Data()->Positions().boundingRect(), QRectF(200, 300, 200, 0));

    // Moves the rotate handle from (100, 100) to (500, 100), a quarter turn about the centre (300,
    // 300). The level stroke through that centre becomes upright, from y = 200 to 400.
    DragHandle(Vertex::TopLeft, {400, 0});
    EXPECT_EQ(box->Geometry().rotateAngle, 90);
    EXPECT_EQ(stroke->Data()->Positions().boundingRect(), QRectF(300, 200, 0, 200));

    // One unit of movement counts as a tap. Had it added a step, the two Undos below would end at
    // the doubled size and not at the start.
    DragHandle(Vertex::BottomLeft, {1, 1});
    History::Undo();
    History::Undo();
    EXPECT_EQ(ContentOf(Page()), before) << "a tap on a handle is no step";
}

TEST_F(Selecting, ASecondFingerEndsAMoveWhereItIs)
{
    const EntityPtr box = Box({100, 100, 200, 200});
    Page().SelectEntity(*box);
    input.FingerDown(1, {200, 200});
    input.FingerMove(1, {240.7, 260});
    // The second finger ends the move and keeps what it has reached, without a scroll or pinch
    // taking over. The way of 40.7 by 60 is cut to whole units, so the box lands at (140, 160),
    // and lifting both fingers adds nothing.
    input.FingerDown(2, {260, 280});
    input.FingerUp(2);
    input.FingerUp(1);
    EXPECT_EQ(RectOf(box), QRectF(140, 160, 200, 200));
    EXPECT_TRUE(view.IsScrollEnabled());
}

TEST_F(Selecting, ACommandInTheMiddleOfADragTakesTheDragBack)
{
    const EntityPtr box = Box({100, 100, 200, 200});
    // Each entry leaves the page as it found it, for instance by undoing its own deletion. A
    // difference afterwards can then come only from the interrupted drag.
    const std::function<void()> interruptions[] = {
        [&] { SetMode(Modes::Viewing), SetMode(Modes::Selecting); },
        [&] { History::Undo(), History::Redo(); },
        [&] { Command("Delete"), History::Undo(); },
        [&] { Command("Copy"); },
    };
    for (const auto& interrupt : interruptions) {
        // The first point is the middle of the box and starts a move, the second is its corner
        // handle and starts a resize.
        for (const QPointF grip : {QPointF(200, 200), QPointF(300, 300)}) {
            Page().SelectEntity(*box);
            input.Press(grip);
            input.Move({400, 400});
            interrupt();
            // The pointer is still down after the command. The rest of the gesture must neither
            // revive the drag nor begin a new one.
            input.Move({500, 500});
            input.Release();
            // Looks at the drawn item as well as at the geometry, because a move's preview could
            // stay on screen while the data is right again.
            EXPECT_EQ(box->Element().mapToScene(0, 0), QPointF(100, 100));
            EXPECT_EQ(RectOf(box), QRectF(100, 100, 200, 200));
            EXPECT_TRUE(view.IsScrollEnabled());
        }
    }
}

TEST_F(Selecting, AShakyTapOnASelectedTextBoxEditsIt)
{
    const TextPtr text = TypeText({300, 300}, "Hello");
    // A tap on empty paper takes the focus from the text. The fixture answers that by going to
    // Selecting, which the next step relies on, hence the ASSERT.
    input.Tap({300, 600});
    ASSERT_EQ(mode, Modes::Selecting);
    // Two units of movement are still a tap. Dealt with as a move, it would shift the box and
    // leave its handles showing.
    input.DragLine({600, 300}, {602, 301});
    EXPECT_EQ(Page().GetTextLayer().GetFocused(), text);
    EXPECT_TRUE(HandlesOf(Page()).empty());
}

TEST_F(Selecting, AlignAndDistributeMoveEachItemAndTheInkAsOne)
{
    const EntityList boxes{Box({100, 100, 100, 50}), Box({800, 500, 300, 200}), Box({250, 200, 200, 100})};
    // The boxes span 100 to 1100 across and 100 to 700 down. Aligned to the middle line at y =
    // 400, heights of 50, 200 and 100 give tops of 375, 300 and 350. Distributing evens out the
    // gaps, not the centres: 600 units are free between the outer boxes, less 200 for the third,
    // so each gap is 200 and the third starts at 400.
    const struct {
        const char* tag;
        QList<QPointF> corners;
    } cases[] = {
        {"AlignTop", {{100, 100}, {800, 100}, {250, 100}}},
        {"AlignMiddle", {{100, 375}, {800, 300}, {250, 350}}},
        {"AlignBottom", {{100, 650}, {800, 500}, {250, 600}}},
        {"AlignLeft", {{100, 100}, {100, 500}, {100, 200}}},
        {"AlignCenter", {{550, 100}, {450, 500}, {500, 200}}},
        {"AlignRight", {{1000, 100}, {800, 500}, {900, 200}}},
        {"DistributeHorizontally", {{100, 100}, {800, 500}, {400, 200}}},
        {"DistributeVertically", {{100, 100}, {800, 500}, {250, 275}}},
    };
    const QStringList before = ContentOf(Page());
    for (const auto& each : cases) {
        Page().SelectAllLayers();
        Command(each.tag);
        for (std::size_t index = 0; index < boxes.size(); ++index)
            EXPECT_EQ(RectOf(boxes[index]).topLeft(), each.corners[index]) << each.tag;
        History::Undo();
        EXPECT_EQ(ContentOf(Page()), before) << each.tag;
    }

    const InkStrokeList ink{DrawStroke({500, 400}, {550, 400}), DrawStroke({600, 400}, {650, 400})};
    Page().SelectAllLayers();
    // The two strokes move as one block: the first reaches the left edge at 100, and the second
    // keeps its distance of 100 to it. Aligned one by one, both would be at 100.
    Command("AlignLeft");
    EXPECT_NEAR(ink[0]->BoundingRect().left(), 100, 1e-6);
    EXPECT_NEAR(ink[1]->BoundingRect().left(), 200, 1e-6);
}

TEST_F(Selecting, DistributingKeepsTheOutermostItemsAndTheOrderOfEqualCentres)
{
    // The wide one starts furthest left, though its centre comes last but one.
    const EntityList boxes{Box({100, 100, 600, 50}), Box({250, 200, 100, 50}), Box({275, 300, 50, 50}),
                           Box({950, 400, 50, 50})};
    Page().SelectAllLayers();
    // The outer boxes stay, with 250 units between 700 and 950. Less the widths 100 and 50, three
    // gaps of 33.3 remain, which puts the inner boxes at 733.3 and 866.7. Those two share the
    // centre 300 and keep the order in which they were drawn.
    Command("DistributeHorizontally");
    std::vector<int> lefts;
    for (const EntityPtr& box : boxes)
        lefts.push_back(qRound(RectOf(box).left()));
    EXPECT_THAT(lefts, ElementsAre(100, 733, 867, 950));
}

TEST_F(Selecting, ColorRestylesInkAndShapesAndLeavesThePageChanged)
{
    const InkStrokePtr stroke = DrawStroke({100, 100}, {200, 100});
    const auto shape = DrawShape(EntityType::line, {100, 200}, {200, 200});
    // Declares the present state saved, so that the two checks below see just what the commands
    // do.
    Page().GetStatus().SetSaved(Page().GetStatus().Current());
    Page().SelectAllLayers();
    const PenAttributes pen{.color = Qt::red, .size = 9};

    // Tags are matched by case: "color" is no command and must not mark the page as changed.
    Command("color", QVariant::fromValue(pen));
    EXPECT_TRUE(Page().GetStatus().IsUpToDate());
    Command("Color", QVariant::fromValue(pen));
    EXPECT_EQ(shape->GetAttributes(), pen);
    EXPECT_EQ(stroke->Attributes().color, pen.color);
    EXPECT_FALSE(Page().GetStatus().IsUpToDate());
}

TEST_F(Selecting, OneUndoOfReplaceBringsTheInkBackAndTakesTheTextAway)
{
    DrawStroke({100, 100}, {500, 150});
    const QStringList before = ContentOf(Page());
    Page().SelectAllLayers();
    Command("Replace", "Hello");
    // The listing has a single line, so the stroke is gone, and the text that took its place is
    // the one thing selected. Both changes are one step for Undo.
    EXPECT_THAT(ContentOf(Page()),
                ElementsAre(testing::Truly([](const QString& line) { return line.startsWith("text Hello"); })));
    EXPECT_EQ(Page().CountSelected(), 1);
    History::Undo();
    EXPECT_EQ(ContentOf(Page()), before);
}

} // namespace
} // namespace pavilune::test
