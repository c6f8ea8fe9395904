/*
 * Pins down the edge cases of the geometry helpers with small figures that can be checked by hand:
 * empty areas, borders, parallels, limits and degenerate scales. The tests share nothing, and only
 * the last one needs a scene and a view.
 */
#include "base/geometry/point_helper.h"
#include "base/geometry/rect_helper.h"
#include "base/geometry/tap_helper.h"
#include "base/geometry/transform_helper.h"
#include "base/geometry/window_helper.h"
#include "support/test_support.h"

#include <QGraphicsRectItem>
#include <QGraphicsView>

namespace pavilune {
namespace {

TEST(RectHelper, AUnionIgnoresAPointButNotALine)
{
    const QRectF box(10, 10, 10, 10);
    // The point at (5, 5) would pull the corner out to (5, 5) if it counted.
    EXPECT_EQ(RectHelper::Union(QRectF(5, 5, 0, 0), box, QRectF()), box);
    // The line has no height but does count: x runs from 0 to 30, and y from the box's 10 to the
    // line's 40.
    EXPECT_EQ(RectHelper::Union(std::vector{box, QRectF(0, 40, 30, 0)}), QRectF(0, 10, 30, 30));
}

TEST(RectHelper, ABorderIsOutside)
{
    const QRectF box(0, 0, 10, 10);
    EXPECT_FALSE(RectHelper::IsPointInside(box, {10, 5}));
    EXPECT_TRUE(RectHelper::IsPointInside(box, {10, 5}, 0.1));
    // A tolerance of 5 round (5, 5) reaches from 0 to 10, exactly the box's borders, and touching
    // is not inside.
    EXPECT_FALSE(RectHelper::IsRectInsidePointToleranceBox(box, {5, 5}, 5));
    EXPECT_TRUE(RectHelper::IsRectInsidePointToleranceBox(box, {5, 5}, 5.1));
}

TEST(RectHelper, AnAreaOutsideItsContainerIsCentredAndOnlyEverShrunk)
{
    // An area that sticks out is centred on both axes: 200 by 100 goes to (1000 - 200) / 2 = 400
    // and (1000 - 100) / 2 = 450. One too large is shrunk first, by the tighter side: 2000 by 4000
    // takes a quarter and becomes 500 by 1000. An area without height must work too.
    const std::pair<QRectF, QRectF> cases[] = {
        {{10, 10, 200, 100}, {10, 10, 200, 100}},  {{900, 10, 200, 100}, {400, 450, 200, 100}},
        {{0, 0, 2000, 1000}, {0, 250, 1000, 500}}, {{0, 0, 2000, 4000}, {250, 0, 500, 1000}},
        {{900, 10, 200, 0}, {400, 500, 200, 0}},
    };
    for (const auto& [area, expected] : cases)
        EXPECT_EQ(RectHelper::ScaleAreaToFitIntoContainer({0, 0, 1000, 1000}, area), expected);
}

TEST(IntersectHelper, DiagonalsCrossAndParallelsDoNot)
{
    EXPECT_TRUE(IntersectHelper::IsLineIntersect({0, 0}, {4, 4}, {0, 4}, {4, 0}));
    // The first line stops at (1, 1), short of the crossing at (2, 2). The test for crossing
    // respects the ends, while GetIntersectionPoint extends the lines. Parallels give the null
    // point.
    EXPECT_FALSE(IntersectHelper::IsLineIntersect({0, 0}, {1, 1}, {0, 4}, {4, 0}));
    EXPECT_EQ(IntersectHelper::GetIntersectionPoint({0, 0}, {1, 1}, {0, 4}, {4, 0}), QPointF(2, 2));
    EXPECT_EQ(IntersectHelper::GetIntersectionPoint({1, 1}, {4, 1}, {1, 2}, {4, 2}), QPointF());
}

TEST(TapHelper, TheAllowanceIsThirtyScreenPixelsAtAnyZoom)
{
    EXPECT_TRUE(TapHelper::IsTap({0, 0}, QPointF(29, 0)));
    // The limit itself is no longer a tap.
    EXPECT_FALSE(TapHelper::IsTap({0, 0}, QPointF(30, 0)));
    EXPECT_TRUE(TapHelper::IsTap(QPolygonF{QPointF(0, 0), QPointF(7, 6)}, 2));
    EXPECT_FALSE(TapHelper::IsTap(QPolygonF{QPointF(0, 0), QPointF(7, 7)}, 2));
}

TEST(TransformHelper, HandlesScaleAndTurnAboutTheRightPoint)
{
    const QRectF box(100, 100, 200, 200);
    // The bottom right corner (300, 300) stays in place, and the top left goes halfway towards it,
    // from (100, 100) to (200, 200).
    EXPECT_EQ(TransformHelper::GetScaleTransform(box, {200, 200}, 0.5)->Matrix().mapRect(box),
              QRectF(200, 200, 100, 100));
    // A scale near zero, or one that is no number, gives no transform at all.
    EXPECT_FALSE(TransformHelper::GetScaleTransform(box, {}, 0.00009));
    EXPECT_FALSE(TransformHelper::GetScaleTransform(box, {}, qQNaN()));

    // Angles count clockwise from the top left corner, so the top right one is at 90, and turning
    // by that angle brings the one onto the other.
    const double angle = TransformHelper::ComputeRotationFromPoint(box, box.topRight());
    EXPECT_DOUBLE_EQ(angle, 90);
    EXPECT_EQ((RotateTransform{angle, box.center()}).Matrix().map(box.topLeft()), box.topRight());
}

TEST(FrameworkElementHelper, NewContentLandsWhereThePageIsSeen)
{
    QGraphicsScene scene;
    const QGraphicsItem* page = scene.addRect(0, 0, 2500, 3200, Qt::NoPen);
    QGraphicsView view(&scene);
    view.resize(800, 600);
    view.show();
    // The page is larger than the view. At its far corner the page's origin is out of sight, so
    // the area asked for at (0, 0) has to move.
    view.centerOn(2500, 3200);

    const QRectF placed = FrameworkElementHelper::GetAreaOnScreen(page, {0, 0, 300, 100});

    EXPECT_EQ(placed.size(), QSizeF(300, 100));
    EXPECT_TRUE(view.mapToScene(view.viewport()->rect()).boundingRect().contains(placed));
}

} // namespace
} // namespace pavilune
