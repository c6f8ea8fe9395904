/*
 * A stroke container is put through adding, changing, selecting, loading and pasting, with real
 * strokes and the real clipboard. Its revision and its signal must agree on what counts as a
 * change, and selecting does not count. Selection is checked both through the strokes returned and
 * through their bounds, which include the width of the nib.
 */
#include "platform/error.h"
#include "platform/ink/ink_stroke_container.h"
#include "platform/support/handwriting.h"
#include "support/test_support.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>

namespace pavilune {
namespace {

using test::StraightStroke;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(InkStrokeContainer, TellsOfEveryChangeAndOfNothingElse)
{
    InkStrokeContainer container;
    InkStrokeContainer other;
    const InkStrokePtr stroke = StraightStroke({0, 0}, {100, 0});
    // The steps share one container and build on each other: "same colour" needs the red set
    // before it, and "move" needs the stroke that "select" took.
    const struct {
        const char* what;
        bool isChange;
        std::function<void()> act;
    } steps[] = {
        {"add", true, [&] { container.AddStroke(stroke); }},
        {"add again", false, [&] { container.AddStroke(stroke); }},
        {"recolour", true, [&] { stroke->SetAttributes({.color = Qt::red}); }},
        {"same colour", false, [&] { stroke->SetAttributes({.color = Qt::red}); }},
        {"transform", true, [&] { stroke->SetPointTransform(QTransform::fromScale(2, 2)); }},
        {"select", false, [&] { container.SelectWithLine({50, -5}, {50, 5}); }},
        {"move", true, [&] { container.MoveSelected({1, 1}); }},
        {"taken by another", true, [&] { other.AddStroke(stroke); }},
        {"changed there", false, [&] { stroke->SetAttributes({}); }},
        {"remove a stranger", false, [&] { container.RemoveStrokes({stroke}); }},
        {"load", true, [&] { container.Load(other.Save()); }},
        {"failed load", false, [&] { EXPECT_THROW(container.Load("no ink"), Error); }},
        {"clear", true, [&] { container.Clear(); }},
    };
    for (const auto& step : steps) {
        // A new spy for each step starts with no signals, so an earlier step can't count for a
        // later one.
        const QSignalSpy changed(&container, &InkStrokeContainer::Changed);
        const quint64 before = container.Revision();
        step.act();
        EXPECT_EQ(container.Revision() != before, step.isChange) << step.what;
        EXPECT_EQ(!changed.isEmpty(), step.isChange) << step.what;
    }
    EXPECT_EQ(other.GetStrokeById(stroke->Id()), stroke);
    EXPECT_EQ(container.BoundingRect(), QRectF());
}

TEST(InkStrokeContainer, SnapshotsAndClonesDoNotFollowLaterChanges)
{
    InkStrokeContainer container;
    const InkStrokePtr stroke = StraightStroke({10, 10}, {110, 10}, {.size = {4, 4}});
    container.AddStroke(stroke);
    const InkSnapshot snapshot = container.Snapshot();
    const InkStrokePtr clone = stroke->Clone();

    // The transform moves the points and leaves the nib's size alone.
    stroke->SetPointTransform(QTransform::fromScale(2, 2));

    // The ends move from 10 and 110 to 20 and 220, and a nib of 4 adds 2 on each side: 18 to 222,
    // which is 204 wide but still 4 high.
    EXPECT_EQ(stroke->BoundingRect(), QRectF(18, 18, 204, 4));
    EXPECT_EQ(snapshot[0]->bounds, QRectF(8, 8, 104, 4));
    EXPECT_EQ(clone->BoundingRect(), QRectF(8, 8, 104, 4));
    EXPECT_NE(clone->Id(), stroke->Id());
}

TEST(InkStrokeContainer, ALassoTakesWhatLiesMostlyInsideItAndNothingFromBefore)
{
    const InkStrokePtr dot = InkStroke::FromPositions({{50, 50}});
    // 90 of its 110 units lie inside the lasso, which ends at x = 100.
    const InkStrokePtr mostly = StraightStroke({10, 20}, {120, 20}, {}, 2);
    // Four of its five points are inside, but only 10 of its 110 units of length, so it counts by
    // length and stays out.
    const InkStrokePtr slowInside = InkStroke::FromPositions({{90, 30}, {91, 30}, {92, 30}, {93, 30}, {200, 30}});
    const InkStrokePtr movedAway = StraightStroke({10, 40}, {90, 40});
    movedAway->SetPointTransform(QTransform::fromTranslate(0, 500));
    movedAway->SetSelected(true);
    InkStrokeContainer container;
    container.AddStrokes({dot, mostly, slowInside, movedAway});

    // The nib of 2 adds 1 all round: from 9 to 121 across, and from 19 to 51 down to the dot.
    EXPECT_EQ(container.SelectWithPolyLine({{0, 0}, {100, 0}, {100, 100}, {0, 100}}), QRectF(9, 19, 112, 32));
    EXPECT_THAT(container.GetSelected(), ElementsAre(dot, mostly));
    // An empty lasso takes nothing and also drops the earlier selection.
    EXPECT_EQ(container.SelectWithPolyLine({}), QRectF());
    EXPECT_THAT(container.GetSelected(), IsEmpty());
}

TEST(InkStrokeContainer, ALineTakesTheInkThatItTouches)
{
    const InkStrokePtr thin = StraightStroke({0, 0}, {100, 100}, {}, 2);
    const InkStrokePtr wide = StraightStroke({0, 200}, {100, 200}, {.size = {40, 40}});
    const InkStrokePtr dot = InkStroke::FromPositions({{300, 300}});
    // Of many runs of spans, which are looked at only where the line meets them.
    const InkStrokePtr longLine = StraightStroke({0, 400}, {1000, 400}, {}, 20'000);
    InkStrokeContainer container;
    container.AddStrokes({thin, wide, dot, longLine});
    // The nib decides the hits. The wide stroke covers y from 180 to 220, so 185 and 215 touch it
    // and 225 doesn't. The long line reaches down to 401 and is missed from 402. A line of no
    // length, as at (50, 215), works as a point. The second line lies within the bounds of the
    // diagonal without touching its ink.
    const std::pair<QLineF, InkStrokeList> cases[] = {
        {{50, 0, 50, 185}, {thin, wide}}, {{80, 10, 90, 20}, {}},        {{50, 215, 50, 215}, {wide}},
        {{50, 225, 60, 225}, {}},         {{290, 300, 310, 300}, {dot}}, {{999, 390, 999, 410}, {longLine}},
        {{500, 402, 700, 420}, {}},
    };
    for (const auto& [line, hit] : cases) {
        EXPECT_EQ(container.SelectWithLine(line.p1(), line.p2()), BoundingRectOf(hit));
        EXPECT_EQ(container.GetSelected(), hit) << line.x1() << "," << line.y1();
    }
}

TEST(InkStrokeContainer, PastesTheCopiedSelectionAtAPosition)
{
    InkStrokeContainer source;
    source.AddStrokes({StraightStroke({10, 10}, {60, 30}, {.color = Qt::red}), StraightStroke({0, 90}, {9, 90})});
    source.GetStrokes()[0]->SetSelected(true);
    source.CopySelectedToClipboard();
    // Clearing the source shows that the clipboard holds ink of its own.
    source.Clear();

    InkStrokeContainer target;
    const InkStrokeList pasted = target.PasteFromClipboard({200, 300});
    ASSERT_EQ(pasted.size(), 1U);
    // The top left corner of the bounds goes to the position, not the first point. The size is 50
    // by 20 plus the nib of 2.
    EXPECT_EQ(target.BoundingRect(), QRectF(200, 300, 52, 22));
    EXPECT_EQ(pasted[0]->Attributes().color, QColor(Qt::red));

    QGuiApplication::clipboard()->setText("something else");
    EXPECT_FALSE(InkStrokeContainer::CanPasteFromClipboard());
    EXPECT_THAT(target.PasteFromClipboard({}), IsEmpty());
}

} // namespace
} // namespace pavilune
