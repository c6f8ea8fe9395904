/*
 * Checks the helpers that change, save, erase and find ink strokes. Strokes are shared pointers,
 * and the matchers compare them as such, so a clone with the same look counts as a different
 * stroke. PointEraser and LookUp keep their state in static members, so a test has to set or clear
 * what it relies on.
 */
#include "base/modes.h"
#include "entities/ink/ink_helpers.h"
#include "entities/ink/look_up.h"
#include "entities/ink/point_eraser.h"
#include "platform/ink/ink_stroke_container.h"
#include "platform/support/handwriting.h"
#include "support/test_support.h"

namespace pavilune {
namespace {

using test::StraightStroke;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(StrokeContainerHelper, AStrokeThatWasLeftSelectedIsNeitherMovedNorDeleted)
{
    const InkStrokeList strokes = test::Handwriting(3);
    InkStrokeContainer container;
    container.AddStrokes(strokes);
    strokes[0]->SetSelected(true);
    const QRectF before = strokes[0]->BoundingRect();

    container.MoveStrokes({strokes[1]}, {5, 7});
    // The clone looks like the selected stroke but is not in the container, so removing it must
    // leave the original there.
    container.RemoveStrokes({strokes[2], strokes[0]->Clone()});
    EXPECT_FALSE(StrokeContainerHelper::RemoveDuplicates(container));

    EXPECT_THAT(container.GetStrokes(), ElementsAre(strokes[0], strokes[1]));
    EXPECT_THAT(container.GetSelected(), ElementsAre(strokes[0]));
    EXPECT_EQ(strokes[0]->BoundingRect(), before);
    EXPECT_EQ(strokes[1]->PointTransform(), QTransform::fromTranslate(5, 7));
}

TEST(StrokeContainerHelper, RepairsTheInkOfOldFiles)
{
    const InkStrokePtr first = test::Handwriting(1)[0];
    // The same points and pen but another starting time: this is no duplicate and has to stay. Of
    // the real copies, the first survives.
    const InkStrokePtr later = InkStroke::Create(first->Points(), first->Attributes(), {}, {.started = 5});
    InkStrokeContainer container;
    container.AddStrokes({first, first->Clone(), later, first->Clone()});
    EXPECT_TRUE(StrokeContainerHelper::RemoveDuplicates(container));
    EXPECT_THAT(container.GetStrokes(), ElementsAre(first, later));

    // Returns whether anything was changed. A half transparent colour becomes an opaque one with
    // the highlighter flag.
    EXPECT_FALSE(StrokeContainerHelper::ConvertHighlights(container));
    later->SetAttributes({.color = QColor(1, 2, 3, 128)});
    EXPECT_TRUE(StrokeContainerHelper::ConvertHighlights(container));
    EXPECT_EQ(later->Attributes(), (InkDrawingAttributes{.color = QColor(1, 2, 3), .drawAsHighlighter = true}));
}

TEST(StrokeContainerHelper, EverySaveHasATemporaryFileOfItsOwn)
{
    // Both files are written before either is read; with a shared file the first would hold five
    // strokes by now. Load replaces the content, so the last count is 2 and not 7.
    const StorageFile two = StrokeContainerHelper::SaveAsTempFile(SnapshotOf(test::Handwriting(2)));
    const StorageFile five = test::Await(StrokeContainerHelper::SaveAsTempFileAsync(SnapshotOf(test::Handwriting(5))));
    InkStrokeContainer container;
    container.Load(five.ReadAll());
    EXPECT_EQ(container.GetStrokes().size(), 5U);
    container.Load(two.ReadAll());
    EXPECT_EQ(container.GetStrokes().size(), 2U);
}

TEST(InkStrokeListHelper, ThePointEraserHitsWhatItCrossesCoversOrFindsTheEndOf)
{
    PointEraser::SetMode(EraserModes::PointLarge);
    PointEraser::SetZoomFactor(2);
    // Mode and zoom together set this reach, which the split below uses.
    EXPECT_EQ(PointEraser::GetTolerance(), 25);

    const InkStrokePtr crossed = StraightStroke({0, 50}, {200, 50});
    const InkStrokePtr covered = StraightStroke({110, 110}, {115, 115});
    const InkStrokePtr movedHere = StraightStroke({0, 0}, {200, 0});
    movedHere->SetPointTransform(QTransform::fromTranslate(120, 100));
    const InkStrokePtr leftSelected = StraightStroke({0, 120}, {200, 120});
    leftSelected->SetSelected(true);
    InkStrokeContainer container;
    container.AddStrokes({crossed, covered, movedHere, leftSelected});

    // The line to (100, 100) selects only the stroke at y = 50, which is itself out of reach of
    // the point. The short stroke lies wholly within 25, its far end about 21 away, and the moved
    // one starts at (120, 100), 20 away. The last passes 20 below, but its ends are far off and
    // the line stops short of it, so its old selection must not count.
    container.SelectWithLine({100, 0}, {100, 100});
    EXPECT_THAT(InkStrokeListHelper::SplitStrokesWithPoint(container.GetStrokes(), {100, 100}),
                ElementsAre(crossed, covered, movedHere));
}

TEST(LookUp, FollowsAnIdToItsNewestCloneAndForgetsNothing)
{
    const InkStrokeList drawn = test::Handwriting(2);
    const std::vector<InkStrokeId> ids = InkStrokeListHelper::GetKeys(drawn);
    // Clones a stroke and records the step from the old id to the new one, as each copy in the
    // chain must be traceable.
    const auto trip = [](const InkStrokePtr& stroke) {
        const Cloner cloner({stroke});
        LookUp::AddMap(cloner.GetLookup());
        return cloner.GetCloned()[0];
    };
    const InkStrokePtr older = trip(drawn[0]);
    const InkStrokePtr other = trip(drawn[1]);
    // The clone in between is in no container, so the search has to go on past it.
    const InkStrokePtr newest = trip(trip(older));
    InkStrokeContainer buffer;
    buffer.AddStrokes({older, other, newest});

    EXPECT_THAT(LookUp::ItemsFromIds(buffer, {newest->Id() + 1000}), IsEmpty());
    EXPECT_THAT(LookUp::ItemsFromIds(buffer, ids), ElementsAre(newest, other));
    // Both ids lead to the same stroke, which is listed once.
    EXPECT_THAT(LookUp::ItemsFromIds(buffer, {newest->Id(), ids[0]}), ElementsAre(newest));
    LookUp::Clear();
    EXPECT_THAT(LookUp::ItemsFromIds(buffer, ids), IsEmpty());
}

} // namespace
} // namespace pavilune
