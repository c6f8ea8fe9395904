/*
 * Checks the arithmetic of turned and cropped rectangles and of the outlines drawn from two
 * points. Most cases run over Boxes, the same rectangle drawn from different corners and at
 * different angles, as code that works for an upright box drawn from the top left may fail for the
 * others. Positions are mostly compared on screen, after the turn, because that is where a corner
 * has to stay still.
 */
#include "base/geometry/point_helper.h"
#include "entities/entity_geometry.h"
#include "entities/keypoints.h"
#include "entities/vertex.h"
#include "support/test_support.h"

#include <cmath>

namespace pavilune {
namespace {

// Turning by an angle leaves rounding errors, so points are compared by distance.
MATCHER_P(IsAt, point, "")
{
    return PointHelper::Distance(arg, point) < 1e-6;
}

const QRectF Box(100, 200, 80, 40);

// Uses the visible rectangle, so for a cropped geometry this is a corner of the crop window, not
// of the whole.
QPointF CornerOnScreen(const EntityGeometry& geometry, int vertex)
{
    const QPointF corner = Vertex::GetCorner(geometry.GetBoundingRectangle(), vertex);
    return geometry.GetAbsoluteRotateTransform().Matrix().map(corner);
}

/// Box, drawn from each of its corners and turned by several angles.
std::vector<EntityGeometry> Boxes()
{
    // Three angles by four starting corners make twelve boxes. p1 is the starting corner, so it
    // may lie to the right of p2 or below it.
    std::vector<EntityGeometry> boxes;
    for (const double angle : {0.0, 90.0, -37.0}) {
        for (int start = Vertex::TopLeft; start <= Vertex::BottomLeft; ++start)
            boxes.push_back(
                {Vertex::GetCorner(Box, start), Vertex::GetCorner(Box, Vertex::GetOppositeVertex(start)), angle});
    }
    return boxes;
}

TEST(EntityGeometry, CornersKeepTheirRolesInANewRectangle)
{
    for (EntityGeometry geometry : Boxes()) {
        const EntityGeometry before = geometry;
        // Position and size are both doubled, so each corner doubles too: (180, 240) becomes (360,
        // 480). p1 and p2 must not swap corners on the way.
        geometry.SetBoundingRectangle({Box.topLeft() * 2, Box.size() * 2});
        EXPECT_EQ(geometry.p1, before.p1 * 2);
        EXPECT_EQ(geometry.p2, before.p2 * 2);
    }
    // A height of 0 cannot be scaled to 40 by any factor, so this needs a way without division.
    EntityGeometry flat{{0, 5}, {10, 5}};
    flat.SetBoundingRectangle(Box);
    EXPECT_EQ(flat.GetSourceRectangle(), Box);
}

TEST(EntityGeometry, TheCropWindowScalesWithTheWidth)
{
    EntityGeometry geometry{Box.topLeft(), Box.bottomRight(), 0, {10, 5, 20, 10}};
    // The width grows from 80 to 160 while the height stays 40, and the window doubles in both
    // directions: the factor comes from the width alone.
    geometry.SetBoundingRectangle({0, 0, 160, 40});
    EXPECT_EQ(geometry.GetBoundingRectangle(), QRectF(20, 10, 40, 20));
    // An empty rectangle drops the crop and puts p2 at the origin, not at (7, 7).
    geometry.SetBoundingRectangle({7, 7, 0, 0});
    EXPECT_FALSE(geometry.IsCropped());
    EXPECT_EQ(geometry.p2, QPointF());
}

TEST(EntityGeometry, AResizeKeepsTheOppositeCornerStill)
{
    const QPointF drag(9, -6);
    for (const EntityGeometry& before : Boxes()) {
        for (const int vertex : {Vertex::TopRight, Vertex::BottomRight, Vertex::BottomLeft}) {
            const int opposite = Vertex::GetOppositeVertex(vertex);
            EntityGeometry free = before;
            free.MoveCorner(drag, vertex);
            EXPECT_THAT(CornerOnScreen(free, vertex), IsAt(CornerOnScreen(before, vertex) + drag));
            EXPECT_THAT(CornerOnScreen(free, opposite), IsAt(CornerOnScreen(before, opposite)));

            EntityGeometry cropped = before;
            // The window is 60 by 20, hence the ratio of 3 below.
            cropped.clipRectangle = {10, 5, 60, 20};
            EntityGeometry uniform = cropped;
            uniform.MoveCornerConstrained(drag, vertex);
            const QRectF visible = uniform.GetBoundingRectangle();
            EXPECT_THAT(CornerOnScreen(uniform, opposite), IsAt(CornerOnScreen(cropped, opposite)));
            EXPECT_NEAR(visible.width() / visible.height(), 3, 1e-9);
            // Without this, a resize that did nothing would pass.
            EXPECT_GT(std::abs(visible.width() - 60), 1);
        }
    }
}

TEST(EntityGeometry, NoResizeLeavesAnImpossibleSize)
{
    // In turn: no width to scale, a result of zero width, a result turned inside out, and a width
    // so tiny that the factor overflows to infinity. Each must leave the rectangle as it was.
    for (const auto& [width, drag] : {std::pair{0.0, 0.0}, {0.0, 5.0}, {10.0, -10.0}, {10.0, -30.0}, {1e-320, 5.0}}) {
        EntityGeometry geometry{{0, 20}, {width, 30}};
        geometry.MoveCornerConstrained({drag, 0}, Vertex::BottomRight);
        EXPECT_EQ(geometry.GetSourceRectangle(), QRectF(0, 20, width, 10)) << width << " by " << drag;
    }
    EntityGeometry geometry{Box.topLeft(), Box.bottomRight()};
    geometry.TransformP1P2(ScaleTransform{0, 0, {}}.Inverse().Matrix());
    EXPECT_EQ(geometry.GetSourceRectangle(), Box);
}

TEST(EntityGeometry, CroppingKeepsTheRestStillAndTheAngleExact)
{
    for (const EntityGeometry& before : Boxes()) {
        // Clip takes the drag in screen directions, so each one is turned along with the box.
        const QTransform turn = QTransform().rotate(before.rotateAngle);
        EntityGeometry geometry = before;
        geometry.Clip(turn.map(QPointF(30, 3)), Vertex::LeftEdge);
        geometry.Clip(turn.map(QPointF(3, -10)), Vertex::BottomEdge);
        geometry.Clip(turn.map(QPointF(-51, 0)), Vertex::RightEdge); // Past the opposite edge.
        // The left edge moves in by 30 and the bottom edge up by 10, and the parts along the
        // edges, 3 each, are ignored. The right edge would go to 80 - 51 = 29, beyond the left one
        // at 30, so it stays at 80.
        EXPECT_THAT(geometry.clipRectangle.topLeft(), IsAt(QPointF(30, 0)));
        EXPECT_THAT(geometry.clipRectangle.bottomRight(), IsAt(QPointF(80, 30)));
        EXPECT_THAT(CornerOnScreen(geometry, Vertex::TopRight), IsAt(CornerOnScreen(before, Vertex::TopRight)));
        EXPECT_EQ(geometry.rotateAngle, before.rotateAngle);
    }
}

TEST(EntityGeometry, HandlesAndGesturesPlaceTheirCorner)
{
    EntityGeometry geometry{Box.topLeft(), Box.bottomRight()};
    // Bringing the top left corner to where the bottom right one was takes a half turn.
    geometry.SetRotateAngleByPoint(Box.bottomRight());
    EXPECT_THAT(CornerOnScreen(geometry, Vertex::TopLeft), IsAt(Box.bottomRight()));
    geometry.SetP2Constrained({130, 190});
    // From p1 at (100, 200) the point is 30 right and 10 up; the longer side wins and the
    // direction is kept, which gives 30 right and 30 up.
    EXPECT_EQ(geometry.p2, QPointF(130, 170));
    // The result is relative to the top left corner of the box, not an absolute position.
    EXPECT_EQ(Vertex::GetOppositeCorner(Box, Vertex::TopRight), QPointF(0, 40));
}

TEST(Keypoints, OutlinesFollowTheDrawingDirection)
{
    using testing::ElementsAre;
    // The wings are 25 long at 30 degrees to the shaft: about 21.65 along it and 12.5 across.
    const double wing = 25 * std::sqrt(3) / 2;
    const auto at = [](double x, double y) { return IsAt(QPointF(x, y)); };

    EXPECT_THAT(Keypoints::ArrowDouble({0, 0}, {100, 0}),
                ElementsAre(at(100, 0), at(100 - wing, -12.5), at(100 - wing, 12.5), at(100, 0), at(0, 0),
                            at(wing, -12.5), at(wing, 12.5), at(0, 0)));
    EXPECT_THAT(Keypoints::Polygon({0, 0}, {20, 10}, 4),
                ElementsAre(at(10, 0), at(0, 5), at(10, 10), at(20, 5), at(10, 0)));
    // Drawn upwards, the same outline starts at the bottom and runs the other way round.
    EXPECT_THAT(Keypoints::Polygon({0, 10}, {20, 0}, 4),
                ElementsAre(at(10, 10), at(20, 5), at(10, 0), at(0, 5), at(10, 10)));

    const QPolygonF callout = Keypoints::Callout({0, 0}, {100, 0});
    // Matching just two points from index 30 on also fixes the total at 32.
    EXPECT_THAT(callout.sliced(30), ElementsAre(at(30, 0), at(0, 0)));
    EXPECT_THAT(callout[15], at(100, 0));

    const QPolygonF bullet = Keypoints::Bullet({100, 40}, {0, 0});
    // ASSERT, because the lines below index into the polygon.
    ASSERT_EQ(bullet.size(), 23);
    EXPECT_THAT((QList{bullet[0], bullet[5], bullet[11], bullet[16]}),
                ElementsAre(at(20, 0), at(0, 20), at(80, 40), at(100, 20)));
}

} // namespace
} // namespace pavilune
