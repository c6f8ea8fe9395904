/*
 * Checks what an eraser leaves of ink strokes, how strokes are cut where they cross from one row
 * of the page into the next, and the line arithmetic of LinearOffsetter. The eraser tests go
 * through the Split helper, which reduces each piece to its two ends, rounded to whole page units,
 * so that results can be written as plain points. The row tests compare whole pieces point by
 * point instead, since the points in between matter there.
 */
#include "entities/ink/linear_offsetter.h"
#include "entities/ink/stroke_splitter.h"
#include "platform/support/handwriting.h"
#include "support/test_support.h"

namespace pavilune {
namespace {

using test::StraightStroke;

/// The first and last position of each piece, in whole page units.
using Ends = std::vector<std::pair<QPointF, QPointF>>;

/// With the default pen's half width, the eraser reaches 20.
Ends Split(const InkStrokePtr& stroke, const QLineF& eraser)
{
    Ends ends;
    for (const InkStrokePtr& piece : StrokeSplitter::Split(*stroke, eraser.p1(), eraser.p2(), 19)) {
        const QPolygon positions = piece->Data()->Positions().toPolygon();
        ends.emplace_back(positions.first(), positions.last());
        EXPECT_EQ(piece->Attributes(), stroke->Attributes());
    }
    return ends;
}

TEST(StrokeSplitter, LeavesWhatIsOutOfTheErasersReach)
{
    const struct {
        const char* what;
        QLineF eraser;
        Ends left;
    } cases[] = {
        {"middle", {100, -5, 100, 5}, {{{0, 0}, {80, 0}}, {{120, 0}, {200, 0}}}},
        {"start", {5, -5, 5, 5}, {{{25, 0}, {200, 0}}}},
        {"end", {195, -5, 195, 5}, {{{0, 0}, {175, 0}}}},
        {"through the start", {5, -50, 5, 50}, {{{25, 0}, {200, 0}}}},
        {"through the end", {195, 50, 195, -50}, {{{0, 0}, {175, 0}}}},
        {"just after setting out upwards", {100, 3, 100, -37}, {{{0, 0}, {80, 0}}, {{120, 0}, {200, 0}}}},
        {"past it", {100, 50, 100, 90}, {{{0, 0}, {200, 0}}}},
    };
    // The same line is built from one span of 200, from spans of 10 and from spans of 1. A cut at
    // 80 thus falls inside a span or right on a point, and the result must not depend on which.
    for (const int points : {2, 21, 201}) {
        for (const auto& [what, eraser, left] : cases)
            EXPECT_EQ(Split(StraightStroke({0, 0}, {200, 0}, {.color = Qt::red}, points), eraser), left) << what;
    }
}

TEST(StrokeSplitter, CutsAtEveryCrossingAndAtBothEndsOfALoop)
{
    const InkStrokePtr hook = InkStroke::FromPositions({{0, 0}, {200, 0}, {200, 10}, {0, 10}});
    EXPECT_EQ(Split(hook, {100, -50, 100, 50}), (Ends{{{0, 0}, {80, 0}}, {{120, 0}, {120, 10}}, {{80, 10}, {0, 10}}}));
    // The eraser's path ends 5 short of the second leg, yet that leg is cut at x = 20 too. A round
    // reach of 20 would give the root of 400 - 25, about 19.4, which rounds to 19.
    EXPECT_EQ(Split(hook, {0, 4, 0, 5}), (Ends{{{20, 0}, {20, 10}}}));
}

TEST(StrokeSplitter, LeavesNothingOfSmallStrokesAndDots)
{
    EXPECT_EQ(Split(StraightStroke({-5, 0}, {5, 0}), {0, -9, 0, 0}), Ends());
    EXPECT_EQ(Split(StraightStroke({-19, 0}, {19, 0}), {0, -9, 0, 0}), Ends());
    EXPECT_EQ(Split(InkStroke::FromPositions({{0, 0}}), {0, -50, 0, 50}), Ends());
}

TEST(StrokeSplitter, ReachesEquallyFarOnATurnedAndScaledStroke)
{
    const InkStrokePtr stroke = StraightStroke({0, 0}, {100, 0});
    // The scale is applied first and then the turn, so a point (x, 0) lands at (0, 2x). The gap
    // must be 20 to either side of 100 on the page, which is only 10 in the stroke's own units.
    stroke->SetPointTransform(QTransform().rotate(90).scale(2, 2));
    EXPECT_EQ(Split(stroke, {-5, 100, 5, 100}), (Ends{{{0, 0}, {0, 80}}, {{0, 120}, {0, 200}}}));
}

TEST(StrokeSplitter, CutsAtTheEdgesBetweenRowsIntoPiecesThatRunOnBeyondThem)
{
    // A nib that reaches 9 up and down, so pieces run on 10 beyond an edge.
    const InkDrawingAttributes pen{.size = {18, 18}, .ignorePressure = true};
    ASSERT_EQ(StrokeSplitter::Overrun(pen), 10);
    const auto cut = [&](const QList<QPointF>& positions) {
        const InkStrokePtr stroke = InkStroke::FromPositions(positions, pen);
        std::vector<QPolygon> pieces;
        for (const InkStrokePtr& piece : StrokeSplitter::CutAtRows(*stroke, 100)) {
            pieces.push_back(piece->Data()->Positions().toPolygon());
            EXPECT_EQ(piece->Attributes(), stroke->Attributes());
            // An empty list means that there is nothing to cut. A piece that ends at 110 does
            // cross the edge at 100, but no further than the overrun, so cutting the pieces again
            // must change nothing.
            EXPECT_EQ(StrokeSplitter::CutAtRows(*piece, 100), InkStrokeList()) << "cut again";
        }
        return pieces;
    };
    // The overrun is measured in height, not along the stroke: the slanting one ends at (10, 110),
    // about 14 past the edge along its way. In the upward span x grows by 0.2 for each unit of
    // height, so the cuts at 190 and 90 lie at x = 12 and 32. Its middle piece also has a point at
    // 150, inside the row it belongs to, as both its ends lie in the neighbouring rows.
    const struct {
        const char* what;
        QList<QPointF> stroke;
        std::vector<QPolygon> pieces;
    } cases[] = {
        {"across one edge", {{0, 50}, {0, 150}}, {{{0, 50}, {0, 110}}, {{0, 90}, {0, 150}}}},
        {"slanting, along its own way",
         {{0, 50}, {0, 100}, {50, 150}},
         {{{0, 50}, {0, 100}, {10, 110}}, {{0, 90}, {0, 100}, {50, 150}}}},
        {"across two in one span, upwards",
         {{0, 250}, {40, 50}},
         {{{0, 250}, {12, 190}}, {{8, 210}, {20, 150}, {32, 90}}, {{28, 110}, {40, 50}}}},
        {"within a row", {{0, 10}, {50, 90}}, {}},
        {"ending on the edge", {{0, 50}, {0, 100}}, {}},
        {"starting on it", {{0, 100}, {0, 150}}, {}},
        {"along it", {{0, 100}, {50, 100}}, {}},
        {"ending within the overrun", {{0, 50}, {0, 108}}, {}},
        {"dipping within it", {{0, 50}, {0, 105}, {0, 50}}, {}},
        {"starting within it", {{0, 95}, {0, 150}}, {}},
        {"ending just beyond it", {{0, 50}, {0, 112}}, {{{0, 50}, {0, 110}}, {{0, 90}, {0, 112}}}},
    };
    for (const auto& [what, stroke, pieces] : cases)
        EXPECT_EQ(cut(stroke), pieces) << what;

    // The points are the stroke's own, before its transform.
    const InkStrokePtr turned = StraightStroke({0, 0}, {100, 0}, pen, 2);
    // On the page this runs from (0, 50) down to (0, 150). The first half ends at height 110,
    // which is 60 in the stroke's own points.
    turned->SetPointTransform(QTransform().translate(0, 50).rotate(90));
    const InkStrokeList halves = StrokeSplitter::CutAtRows(*turned, 100);
    ASSERT_EQ(halves.size(), 2U);
    EXPECT_EQ(halves.front()->Points().back().Position(), QPointF(60, 0));
    EXPECT_EQ(halves.back()->Data()->Positions().last(), QPointF(0, 150));
}

TEST(LinearOffsetter, ExtendsOutwardsInEveryDirection)
{
    // The longer axis grows by 2 at each end and the other in proportion: for (10, 20) that is 1
    // across and 2 down. A line without length has no direction and is extended vertically.
    const std::pair<QLineF, QLineF> cases[] = {
        {{0, 0, 10, 0}, {-2, 0, 12, 0}},    {{10, 0, 0, 0}, {12, 0, -2, 0}},   {{0, 10, 0, 0}, {0, 12, 0, -2}},
        {{0, 0, 10, 20}, {-1, -2, 11, 22}}, {{0, 0, 10, -5}, {-2, 1, 12, -6}}, {{3, 3, 3, 3}, {3, 1, 3, 5}},
    };
    for (const auto& [line, extended] : cases)
        EXPECT_EQ(LinearOffsetter::Extend(line.p1(), line.p2(), 2), extended) << line.dx() << "," << line.dy();
}

TEST(LinearOffsetter, StopsShortAtAFinitePoint)
{
    // The distance is kept along the line's longer axis. In the second case y stops at -8 + 3 =
    // -5, halfway, so x is 0.5. A line without length gives its start, where a division by its
    // length would give no finite point.
    EXPECT_EQ(LinearOffsetter::StopShortOf({0, 0}, {10, 0}, {8, 0}, 3), QPointF(5, 0));
    EXPECT_EQ(LinearOffsetter::StopShortOf({0, 0}, {1, -10}, {1, -8}, 3), QPointF(0.5, -5));
    EXPECT_EQ(LinearOffsetter::StopShortOf({0, 0}, {10, 0}, {3, 9}, 3), QPointF(0, 0));
    EXPECT_EQ(LinearOffsetter::StopShortOf({4, 4}, {4, 4}, {20, 20}, 3), QPointF(4, 4));
}

} // namespace
} // namespace pavilune
