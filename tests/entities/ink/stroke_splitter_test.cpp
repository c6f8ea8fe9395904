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
    for (const int points : {2, 21, 201}) {
        for (const auto& [what, eraser, left] : cases)
            EXPECT_EQ(Split(StraightStroke({0, 0}, {200, 0}, {.color = Qt::red}, points), eraser), left) << what;
    }
}

TEST(StrokeSplitter, CutsAtEveryCrossingAndAtBothEndsOfALoop)
{
    const InkStrokePtr hook = InkStroke::FromPositions({{0, 0}, {200, 0}, {200, 10}, {0, 10}});
    EXPECT_EQ(Split(hook, {100, -50, 100, 50}), (Ends{{{0, 0}, {80, 0}}, {{120, 0}, {120, 10}}, {{80, 10}, {0, 10}}}));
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
    stroke->SetPointTransform(QTransform().rotate(90).scale(2, 2));
    EXPECT_EQ(Split(stroke, {-5, 100, 5, 100}), (Ends{{{0, 0}, {0, 80}}, {{0, 120}, {0, 200}}}));
}

TEST(LinearOffsetter, ExtendsOutwardsInEveryDirection)
{
    const std::pair<QLineF, QLineF> cases[] = {
        {{0, 0, 10, 0}, {-2, 0, 12, 0}},    {{10, 0, 0, 0}, {12, 0, -2, 0}},   {{0, 10, 0, 0}, {0, 12, 0, -2}},
        {{0, 0, 10, 20}, {-1, -2, 11, 22}}, {{0, 0, 10, -5}, {-2, 1, 12, -6}}, {{3, 3, 3, 3}, {3, 1, 3, 5}},
    };
    for (const auto& [line, extended] : cases)
        EXPECT_EQ(LinearOffsetter::Extend(line.p1(), line.p2(), 2), extended) << line.dx() << "," << line.dy();
}

TEST(LinearOffsetter, StopsShortAtAFinitePoint)
{
    EXPECT_EQ(LinearOffsetter::StopShortOf({0, 0}, {10, 0}, {8, 0}, 3), QPointF(5, 0));
    EXPECT_EQ(LinearOffsetter::StopShortOf({0, 0}, {1, -10}, {1, -8}, 3), QPointF(0.5, -5));
    EXPECT_EQ(LinearOffsetter::StopShortOf({0, 0}, {10, 0}, {3, 9}, 3), QPointF(0, 0));
    EXPECT_EQ(LinearOffsetter::StopShortOf({4, 4}, {4, 4}, {20, 20}, 3), QPointF(4, 4));
}

} // namespace
} // namespace pavilune
