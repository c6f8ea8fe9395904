/*
 * Checks the undo history by comparing page content before and after Undo and Redo. The fixture
 * class fills a page with known items and can push a selection to the next page; the tests then
 * edit through History, drawing, erasing or typing. The history is reached by static calls and
 * shared by the pages, so a step can outlive the page it belongs to. Because the setup itself
 * leaves steps behind, the number of undos a test expects depends on how it began.
 */
#include "entities/shapes/shape.h"
#include "entities/text/text.h"
#include "entities/vertex.h"
#include "platform/richtext/rich_edit_box.h"
#include "setting/settings.h"
#include "sheet/erasers/sheet_eraser.h"
#include "sheet/history/history.h"
#include "sheet/selection/selection.h"
#include "sheet/support/sheet_fixture.h"

#include <QTextCharFormat>

namespace pavilune {
namespace {

using namespace test;
using testing::IsEmpty;
using testing::SizeIs;

class PageHistory : public SheetFixture {
protected:
    /// One item of each kind on the first page, in Selecting.
    void Fill()
    {
        // Drawing, shaping, typing and inserting leave one undo step apiece, four in all, which
        // the first test counts when it undoes its setup.
        DrawStroke({100, 100}, {400, 150});
        DrawShape(EntityType::rect, {100, 200}, {300, 300});
        text = TypeText({300, 400}, "Hello");
        SetMode(Modes::Selecting);
        Await(Page().InsertFileAsync(PictureFile("red.png", {200, 100}, Qt::red)));
        picture = Page().GetPictureLayer().Items().back();
        Page().UnselectAll();
    }

    // One list of lines per page, in page order, so an item on the wrong page makes two contents
    // differ.
    QList<QStringList> Content()
    {
        QList<QStringList> content;
        for (const auto& page : pages)
            content << ContentOf(*page);
        return content;
    }

    void PushSelectionToNextPage()
    {
        // The selection goes down by the page height plus 100 and is shifted up by the height on
        // arrival, so it ends 100 lower on the next page than it stood here.
        const double height = Page().GetPageSize().height();
        // ExecuteMove comes first, while the items still stand at the place to which an undo
        // returns them; MoveSelected then does the moving.
        History::ExecuteMove(Page());
        Page().MoveSelected({0, height + 100});
        const Keys selected = Keys::Of(Page().GetSelectedStrokes(), Page().GetSelectedEntities());
        const Keys moved = Page().MoveKeysTo(Page(1), selected, -height);
        // The keys returned by MoveKeysTo, not the old ones, name the items on the other page.
        Page(1).SelectKeys(moved);
        History::ExecuteMovePage(Page(), Page(1), moved, -height);
    }

    TextPtr text;
    EntityPtr picture;
};

TEST_F(PageHistory, EveryEditIsOneStepThatIsUndoneAndRedoneWithTheSelectionOpen)
{
    AddPage();
    Fill();
    const std::pair<const char*, std::function<void()>> edits[] = {
        {"move",
         [&] {
             History::ExecuteMove(Page());
             Page().MoveSelected({30, 40});
         }},
        {"resize", [&] { History::ExecuteTransform(Page(), ScaleTransform{1.5, 1.5, {100, 100}}); }},
        {"crop",
         [&] {
             // The crop is made on the picture directly, so its old geometry is copied first and
             // handed to the history afterwards.
             const EntityGeometry before = picture->Geometry();
             picture->Geometry().Clip({-60, 0}, Vertex::RightEdge);
             picture->UpdatePoints();
             History::ExecuteReshape(Page(), picture, before);
         }},
        {"move a cropped picture",
         [&] {
             History::ExecuteMove(Page());
             Page().MoveSelected({-10, 5});
         }},
        {"rotate", [&] { History::ExecuteTransform(Page(), RotateTransform{30, {400, 400}}); }},
        {"push to the next page", [&] { PushSelectionToNextPage(); }},
        {"replace by text",
         [&] {
             // The group lives until the lambda returns and joins the adding and the deleting into
             // one step.
             const History::Group together;
             History::ExecuteAdd(Page(1), {Page(1).GetTextLayer().AddText({100, 100, 300, 100}, "Instead")});
             History::ExecuteDelete(Page(1));
         }},
    };

    // states[0] is the filled page and each edit appends one state, so the entry before the last
    // is what Undo must bring back.
    std::vector states{Content()};
    for (const auto& [name, edit] : edits) {
        SCOPED_TRACE(name);
        Page().SelectAllLayers();
        Page(1).SelectAllLayers();
        edit();
        states.push_back(Content());
        ASSERT_NE(states.back(), states[states.size() - 2]);
        History::Undo();
        EXPECT_EQ(Content(), states[states.size() - 2]);
        Page().SelectAllLayers();
        History::Redo();
        EXPECT_EQ(Content(), states.back());
    }

    // The last state is the present one, so the walk back starts one before it: seven edits, seven
    // undos.
    for (auto state = states.rbegin() + 1; state != states.rend(); ++state) {
        History::Undo();
        EXPECT_EQ(Content(), *state);
    }
    // These four steps come from Fill. AddPage leaves none, or CanUndo would still be true below.
    for (int added = 0; added < 4; ++added)
        History::Undo();
    EXPECT_TRUE(Page().IsEmpty());
    EXPECT_FALSE(History::CanUndo());

    while (History::CanRedo())
        History::Redo();
    EXPECT_EQ(Content(), states.back());
}

TEST_F(PageHistory, AResizeScalesPenAndTypeAndUndoRestoresBoth)
{
    Fill();
    const InkStrokePtr stroke = Page().GetStrokeLayer().GetStrokes().front();
    const QSizeF nib = stroke->Attributes().size;
    const double type = text->GetFormat().fontPointSize();
    Page().SelectAllLayers();

    // Turning leaves the nib as it is; only the scaling by 2 doubles nib and font size.
    History::ExecuteTransform(Page(), RotateTransform{180, {400, 400}});
    EXPECT_EQ(stroke->Attributes().size, nib);
    History::ExecuteTransform(Page(), ScaleTransform{2, 2, {}});
    EXPECT_EQ(stroke->Attributes().size, nib * 2);
    EXPECT_EQ(text->GetFormat().fontPointSize(), type * 2);

    History::Undo();
    EXPECT_EQ(stroke->Attributes().size, nib);
    EXPECT_EQ(text->GetFormat().fontPointSize(), type);
    EXPECT_FALSE(Page().IsSelectedSheet());
}

TEST_F(PageHistory, ANewEditEndsRedoButAnEditOfNothingIsNoStep)
{
    DrawStroke({100, 100}, {400, 100});
    History::Undo();
    // The undone stroke waits for Redo while four edits find nothing to work on: an eraser over
    // bare paper, a delete and a move without a selection, and an empty text box.
    input.DragLine({100, 500}, {400, 500}, WithEraser);
    History::ExecuteDelete(Page());
    History::ExecuteMove(Page());
    Page().AddTextAndSelect({}, false);
    EXPECT_FALSE(History::CanUndo());
    EXPECT_TRUE(History::CanRedo());

    DrawStroke({100, 200}, {400, 200});
    EXPECT_FALSE(History::CanRedo());
}

TEST_F(PageHistory, UndoWhileTypingTakesBackOnlyTheBox)
{
    DrawStroke({100, 100}, {400, 100});
    const QStringList before = ContentOf(Page());
    // Undo during typing removes the box with its text, empty or not, and must not reach the
    // stroke drawn before it.
    for (const char* typed : {"", "Hello"}) {
        TypeText({300, 400}, typed);
        History::Undo();
        EXPECT_EQ(ContentOf(Page()), before);
    }
    History::Redo();
    EXPECT_THAT(ContentOf(Page()),
                testing::Contains(testing::Truly([](const QString& line) { return line.startsWith("text Hello"); })));
}

TEST_F(PageHistory, AStepWhosePageIsGoneDoesNothing)
{
    AddPage();
    DrawStroke({100, 100}, {400, 100});
    SetMode(Modes::Selecting);
    Page().SelectAllLayers();
    PushSelectionToNextPage();
    DrawStroke(On(1, {100, 500}), On(1, {400, 500}));
    DrawStroke({100, 300}, {400, 300});
    // One stroke was pushed to the second page, one was drawn there and one on the first. Their
    // steps stay in the history without that page, and only one stroke can come back.
    pages.pop_back();

    while (History::CanUndo())
        History::Undo();
    EXPECT_THAT(ContentOf(Page()), IsEmpty());
    while (History::CanRedo())
        History::Redo();
    EXPECT_THAT(ContentOf(Page()), SizeIs(1));
}

TEST_F(PageHistory, AMoveOntoAPageThatIsGoneIsNotRedoneByHalf)
{
    AddPage();
    DrawStroke({100, 100}, {400, 100});
    const QStringList before = ContentOf(Page());
    SetMode(Modes::Selecting);
    Page().SelectAllLayers();
    PushSelectionToNextPage();
    History::Undo();
    // The move is already undone, so the stroke is on the first page. Redo has to leave it there,
    // since taking it off with no page to receive it would lose it.
    pages.pop_back();

    History::Redo();
    EXPECT_EQ(ContentOf(Page()), before);
}

TEST_F(PageHistory, ErasingGoesOnAfterItsPiecesHaveBeenToAnotherPage)
{
    AddPage();
    DrawStroke({100, 200}, {900, 200});
    const QStringList before = ContentOf(Page());
    Settings::EraserMode.Set(EraserModes::PointMedium);
    EraseSegment(Page(), {310, 105}, {310, 305});
    SetMode(Modes::Selecting);
    Page().SelectAllLayers();
    PushSelectionToNextPage();
    History::Undo();
    // The cut at x 310 made two pieces and this one makes three. The push between them was undone,
    // so both cuts count as one step and a single Undo returns the whole stroke.
    EraseSegment(Page(), {630, 105}, {630, 305});
    const QStringList after = ContentOf(Page());
    ASSERT_THAT(after, SizeIs(3));

    History::Undo();
    EXPECT_EQ(ContentOf(Page()), before);
    History::Redo();
    EXPECT_EQ(ContentOf(Page()), after);
}

TEST_F(PageHistory, ABoxThatIsMovedBackStillHoldsWhatWasTypedSince)
{
    const TextPtr box = TypeText({300, 200}, "Hello");
    Page().GetTextLayer().CloseEditing();
    const QRectF before = box->Geometry().GetBoundingRectangle();
    Page().GetSelection().Move({0, 100});
    Page().GetTextLayer().Focus(*box);
    // The three lines go in after the move. Undo takes back the position only, so the box stands
    // at its old corner, three line heights taller.
    box->Box().textCursor().insertText("one\ntwo\nthree\n");

    History::Undo();
    EXPECT_EQ(box->Geometry().GetBoundingRectangle().topLeft(), before.topLeft());
    EXPECT_EQ(box->Geometry().GetBoundingRectangle().height(), before.height() + 3 * LineHeight);
}

TEST_F(PageHistory, WhatComesBackAfterAChangeOfPaperIsVisibleOnIt)
{
    Page().SetCurrentPen({.color = Qt::black});
    Fill();
    SetPaperColor(Qt::black);
    const QStringList onBlack = ContentOf(Page());
    SetPaperColor(Qt::white);
    Page().SelectAllLayers();
    History::ExecuteDelete(Page());

    // The items were deleted on white paper and return on black, so Undo must give them the
    // colours that suit the present paper, such as white for the text.
    SetPaperColor(Qt::black);
    History::Undo();
    EXPECT_EQ(ContentOf(Page()), onBlack);
    EXPECT_EQ(text->GetFormat().foreground().color(), Qt::white);
}

TEST_F(PageHistory, SelectsByPointAndLassoOnlyInTheSelectingModes)
{
    Page().SetCurrentPen({.color = Qt::green, .size = 8});
    const InkStrokePtr stroke = DrawStroke({100, 100}, {400, 150});
    Page().SetCurrentPen({.color = Qt::blue, .size = 3});
    const EntityPtr shape = DrawShape(EntityType::rect, {100, 300}, {300, 400});
    EXPECT_TRUE(Page().SelectAllLayers().isNull());
    EXPECT_FALSE(Page().IsSelectedSheet());

    SetMode(Modes::Selecting);
    // At x 200 the stroke runs at about y 117, so the point is some 3 units off its middle but
    // within a pen of size 8.
    EXPECT_EQ(Page().SelectWithPoint({200, 120}), stroke->BoundingRect());
    EXPECT_EQ(Page().GetSelectionPenAttributes().color, Qt::green);
    // The point lies in the middle of the rectangle, away from its outline. This hit replaces the
    // selected stroke instead of adding to it.
    EXPECT_EQ(Page().SelectWithPoint({200, 350}), QRectF(100, 300, 200, 100));
    EXPECT_THAT(Page().GetSelectedStrokes(), IsEmpty());
    EXPECT_EQ(Page().GetSelectionPenAttributes().color, Qt::blue);

    Page().UnselectAll();
    const QRectF found = Page().SelectWithPolyline(QRectF(50, 50, 500, 500));
    EXPECT_EQ(found, stroke->BoundingRect() | QRectF(100, 300, 200, 100));
    EXPECT_EQ(Page().GetSelectedBoundingRectangle(), found);

    SetMode(Modes::Inking);
    EXPECT_FALSE(Page().IsSelectedSheet());
    EXPECT_THAT(ContentOf(Page()), SizeIs(2));
}

} // namespace
} // namespace pavilune
