/*
 * Pen, finger, mouse and wheel input is fed to a canvas inside a page view to see what a ruler or
 * a protractor makes of it. Each test puts one stencil at the same centre, drives it, then reads
 * the newest stroke or the stencil's own place and turn. Strokes begun near an edge must lie on
 * it, and gestures on the stencil must leave no ink.
 */
#include "platform/ink/canvas_in_view.h"
#include "platform/ink/ink_stencil.h"

#include <QLineF>

namespace pavilune {
namespace {

using namespace test;

constexpr QPointF Center(300, 280);

class InkStencilTest : public CanvasInView {
protected:
    template <typename Stencil>
    Stencil& Show()
    {
        auto* stencil = new Stencil(canvas);
        stencil->setPos(Center);
        stencil->show();
        return *stencil;
    }

    QPolygonF LastStroke() const
    {
        return ink.GetStrokes().empty() ? QPolygonF() : ink.GetStrokes().back()->Data()->Positions();
    }
};

TEST_F(InkStencilTest, AStrokeBegunAtTheRulersEdgeFollowsIt)
{
    InkRuler& ruler = Show<InkRuler>();
    ruler.setRotation(30);
    // Just outside the lower edge, and just inside the upper one.
    for (const double start : {InkRuler::Width / 2 + 10, -InkRuler::Width / 2 + 5}) {
        // The points are given in the turned ruler's own coordinates. The middle one strays far
        // below the edge, so only the start decides that the stroke is held.
        input.Drag({ruler.mapToScene(-150, start), ruler.mapToScene(0, 150), ruler.mapToScene(150, -20)});
        const QRectF along = ruler.mapFromScene(LastStroke()).boundingRect();
        EXPECT_NEAR(along.width(), 300, 0.1);
        EXPECT_NEAR(along.height(), 0, 0.1);
        // copysign picks the edge on the side of the start, and the ink runs 1 outside it.
        EXPECT_NEAR(along.top(), std::copysign(InkRuler::Width / 2 + 1, start), 0.1);
    }
}

TEST_F(InkStencilTest, AStrokeFarFromTheEdgeOrByAHiddenStencilIsFree)
{
    InkRuler& ruler = Show<InkRuler>();
    const QPolygonF far({{100, 50}, {200, 210}, {300, 50}});
    input.Drag(far);
    EXPECT_EQ(LastStroke(), far);

    ruler.hide();
    const QPolygonF atTheEdge({{100, 215}, {200, 100}, {300, 215}});
    input.Drag(atTheEdge);
    EXPECT_EQ(LastStroke(), atTheEdge);
}

TEST_F(InkStencilTest, AStrokeAtTheProtractorFollowsTheArcHoweverFastThePenMoves)
{
    const double radius = Show<InkProtractor>().Radius();
    const auto at = [&](double degrees) { return Center + QLineF::fromPolar(radius + 8, degrees).p2(); };
    // Three samples 50 and 70 degrees apart must still give over 50 points, so the gaps are filled
    // along the arc.
    input.Drag({at(120), at(170), at(240)});

    const QPolygonF arc = LastStroke();
    EXPECT_GT(arc.size(), 50);
    for (const QPointF& point : arc) {
        EXPECT_NEAR(QLineF(Center, point).length(), radius + 1, 0.1);
        EXPECT_NEAR(QLineF(Center, point).angle(), 180, 60.1);
    }
}

TEST_F(InkStencilTest, MovesByDraggingAndTurnsByTheWheel)
{
    const InkRuler& ruler = Show<InkRuler>();
    for (const Grip& grip : {WithFinger, WithMouse, WithPen})
        input.DragLine(ruler.pos(), ruler.pos() + QPointF(10, 20), grip);
    EXPECT_EQ(ruler.pos(), Center + QPointF(30, 60));
    EXPECT_TRUE(ink.GetStrokes().empty());

    input.Wheel(ruler.pos(), 2.5);
    input.Wheel(ruler.pos(), 2.5);
    EXPECT_EQ(ruler.rotation(), -5);
    EXPECT_EQ(view.Offset(), QPointF());

    input.DragLine(ruler.pos(), {300, -900}, WithMouse);
    EXPECT_EQ(ruler.y(), 0);
}

TEST_F(InkStencilTest, TurnsByTwoFingers)
{
    const InkRuler& ruler = Show<InkRuler>();
    input.FingerDown(1, Center);
    input.FingerDown(2, Center + QPointF(150, 0));
    // fromPolar counts anticlockwise and item rotation clockwise, hence the minus sign for a turn
    // of +40.
    for (int degrees = 1; degrees <= 40; ++degrees)
        input.FingerMove(2, Center + QLineF::fromPolar(150, -degrees).p2());
    EXPECT_EQ(ruler.rotation(), 40);
    EXPECT_LT(QLineF(ruler.pos(), Center).length(), 3);
    EXPECT_EQ(view.ZoomFactor(), 1);
}

} // namespace
} // namespace pavilune
