/*
 * Checks how an EntityManager selects, moves, orders and hands over entities held in two panels,
 * one for drawing and one for the selection. The fixture has three filled squares: red from 10 to
 * 50, blue from 30 to 70 above it, and a white background from 0 to 100. Expected rectangles and
 * colours follow from these numbers. The scene owns the panels, while the entities are shared and
 * may outlive both.
 */
#include "entities/entity_manager.h"
#include "entities/support/sample_entities.h"
#include "support/test_support.h"

#include <QGraphicsScene>

namespace pavilune {
namespace {

using testing::ElementsAre;

class EntityManagerTest : public testing::Test {
protected:
    EntityManagerTest()
    {
        manager.Layers().SetSelectionLayer(selection);
        background->SetIsBackground(true);
        // The background is added last, yet tests expect it first in every listing: its flag
        // decides its place, not the order of adding.
        for (const EntityPtr& entity : EntityList{lower, upper, background})
            manager.Add(entity);
    }

    EntityPanel* NewPanel()
    {
        auto* panel = new EntityPanel;
        scene->addItem(panel);
        return panel;
    }

    // The squares overlap from 30 to 50, so the pixel at (40, 40) shows which one is on top.
    QColor ColorWhereBothLie() { return test::RenderScene(*scene, {100, 100}).pixelColor(40, 40); }

    // The scene has to be declared before the manager and the selection panel, whose initialisers
    // add panels to it.
    std::unique_ptr<QGraphicsScene> scene = std::make_unique<QGraphicsScene>();
    EntityManager manager{NewPanel()};
    EntityPanel* selection = NewPanel();
    const EntityPtr lower = test::MakeShape(EntityType::rectfill, {10, 10, 40, 40}, {Qt::red});
    const EntityPtr upper = test::MakeShape(EntityType::rectfill, {30, 30, 40, 40}, {Qt::blue});
    const EntityPtr background = test::MakeShape(EntityType::rectfill, {0, 0, 100, 100}, {Qt::white});
};

TEST_F(EntityManagerTest, ATapTakesTheTopmostButNeverTheBackground)
{
    // The point lies exactly on the left edge of the red square and over the background, and takes
    // neither.
    EXPECT_EQ(manager.SelectWithPoint({10, 20}), QRectF());
    EXPECT_EQ(manager.SelectWithPoint({40, 40}), QRectF(30, 30, 40, 40));
    EXPECT_THAT(manager.GetSelected(), ElementsAre(upper));
    // The union of 10 to 50 and 30 to 70 is 10 to 70, a width of 60. The background would have
    // widened it to 100.
    EXPECT_EQ(manager.SelectAll(), QRectF(10, 10, 60, 60));
    EXPECT_EQ(manager.Layers().CountSelected(), 2);
}

TEST(EntityManager, ATapMeetsAThinShapeWithinItsPenAsItMeetsAStroke)
{
    // A line or rectangle of no height has no inside, so only the pen can be hit: at y = 100 it
    // reaches to 106, which takes in 105.5 but not 107.
    struct Case {
        EntityType type;
        QRectF rect;
        QPointF inReach;
        QPointF beyond;
    };
    // The pen of 10 reaches 5, and 1 more for the smoothed edge.
    const Case cases[] = {
        {EntityType::line, {100, 100, 200, 0}, {150, 105.5}, {150, 107}},
        {EntityType::linedashed, {100, 100, 0, 200}, {94.5, 150}, {93, 150}},
        {EntityType::rect, {100, 100, 200, 0}, {150, 94.5}, {150, 93}},
        {EntityType::ellipse, {100, 100, 4, 200}, {94.5, 150}, {93, 150}},
        // A figure thicker than its pen is met only inside its rectangle, as before.
        {EntityType::rect, {100, 100, 200, 100}, {101, 150}, {99, 150}},
        {EntityType::circle, {100, 100, 100, 100}, {150, 199}, {150, 201}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE((NameOf(row.type) + ' ' + QString::number(row.rect.height())).toStdString());
        QGraphicsScene scene;
        EntityPanel* panels[] = {new EntityPanel, new EntityPanel};
        for (EntityPanel* panel : panels)
            scene.addItem(panel);
        EntityManager manager(panels[0]);
        manager.Layers().SetSelectionLayer(panels[1]);
        manager.Add(test::MakeShape(row.type, row.rect, {.size = 10}));
        // The miss is tried first, while nothing is selected yet.
        EXPECT_TRUE(manager.SelectWithPoint(row.beyond).isNull());
        EXPECT_FALSE(manager.SelectWithPoint(row.inReach).isNull());
        EXPECT_EQ(manager.Layers().CountSelected(), 1);
    }
}

TEST_F(EntityManagerTest, ALassoTakesWhatLiesWhollyInside)
{
    EXPECT_EQ(manager.SelectWithPolyLine({}), QRectF());
    // Its notch leaves out one corner of the upper square.
    manager.SelectWithPolyLine({{5, 5}, {90, 5}, {90, 50}, {60, 50}, {60, 90}, {5, 90}});
    // The blue square's corner (70, 70) falls into the notch, right of 60 and below 50, and the
    // background sticks out on all sides.
    EXPECT_THAT(manager.GetSelected(), ElementsAre(lower));
    manager.SelectWithPolyLine(QRectF(-1, -1, 102, 102));
    // Unlike a tap, a lasso does take the background once it surrounds it.
    EXPECT_THAT(manager.GetSelected(), ElementsAre(background, lower, upper));
}

TEST_F(EntityManagerTest, TheScreenShowsTheOrderThatIsSaved)
{
    // Selecting moves the red square out of its place, and unselecting must put it back under the
    // blue one, not on top.
    manager.SelectWithPoint({20, 20});
    manager.UnselectAll();
    EXPECT_EQ(ColorWhereBothLie(), QColor(Qt::blue));

    // The -1 belongs to no entity and must be passed over in both directions.
    const std::vector ids{background->Id(), lower->Id(), -1};
    manager.EntitiesSheet2Buffer(ids);
    EXPECT_THAT(manager.Items(), ElementsAre(upper));
    EXPECT_EQ(lower->Element().scene(), nullptr);
    manager.EntitiesBuffer2Sheet(ids);
    EXPECT_TRUE(manager.ItemsBuffer().empty());
    EXPECT_EQ(ColorWhereBothLie(), QColor(Qt::blue));
    // Entities back from the buffer return to their old places and are not appended, so the saved
    // bytes follow the painted order.
    EXPECT_EQ(ToBuffer(manager.Snapshot()), background->ToBuffer() + lower->ToBuffer() + upper->ToBuffer());
}

TEST_F(EntityManagerTest, OnlyTheSelectionIsMovedAndTransformed)
{
    manager.SelectWithPoint({20, 20});
    EXPECT_EQ(manager.MoveSelected({-10, 0}), QRectF(0, 10, 40, 40));
    manager.TransformSelected(ScaleTransform{2, 2, {0, 10}});
    manager.TransformSelected(RotateTransform{180, {0, 0}});
    // The square is at (0, 10) with side 80 after scaling. Its far corner (80, 90) goes to (-80,
    // -90) in the half turn about the origin.
    EXPECT_EQ(lower->Element().mapToScene(QPointF(80, 80)), QPointF(-80, -90));
    EXPECT_EQ(lower->Geometry().GetBoundingRectangle(), QRectF(-80, -90, 80, 80));
    EXPECT_EQ(upper->Geometry().GetBoundingRectangle(), QRectF(30, 30, 40, 40));
}

TEST_F(EntityManagerTest, EntitiesMoveToAnotherPage)
{
    EntityManager next(NewPanel());
    manager.SelectAll();
    // The -5 shifts the entities up: the joint top goes from 10 to 5, and the blue square from
    // (30, 30) to (30, 25).
    EXPECT_THAT(manager.MoveTo(next, manager.GetSelected(), -5), ElementsAre(lower->Id(), upper->Id()));
    EXPECT_TRUE(manager.HasBackgroundOnly());
    // The result follows the order of the ids asked for, not the stacking order.
    EXPECT_THAT(next.ItemsFromIds({upper->Id(), -1, lower->Id()}), ElementsAre(upper, lower));
    EXPECT_EQ(next.GetBoundingRectangle(), QRectF(10, 5, 60, 60));
    EXPECT_EQ(upper->Element().parentItem(), next.Layers().GetDrawingLayer());
    EXPECT_EQ(upper->Element().pos(), QPointF(30, 25));
}

TEST_F(EntityManagerTest, ItsBoundsTakeInAnArrowhead)
{
    EntityManager arrows(NewPanel());
    arrows.Add(test::MakeShape(EntityType::arrow, {0, 50, 100, 0}, {Qt::black, 4}));
    // The line alone has no height. The 14.5 on either side is 12.5 for the wing plus 2 for half
    // the pen, and the tip reaches 100 + 2.
    EXPECT_TRUE(arrows.GetBoundingRectangle().contains(QRectF(0, 35.5, 102, 29)));
}

TEST_F(EntityManagerTest, EntitiesOutliveTheirPanels)
{
    // Without a selection panel, selecting takes nothing.
    delete selection;
    manager.SelectAll();
    EXPECT_TRUE(manager.GetSelected().empty());
    // Destroying a QGraphicsScene deletes its items and their children, yet the entities' elements
    // must survive without a parent, and the manager must still be able to remove one.
    scene.reset();
    EXPECT_EQ(upper->Element().parentItem(), nullptr);
    manager.Remove(*upper);
    EXPECT_THAT(manager.Items(), ElementsAre(background, lower));
}

} // namespace
} // namespace pavilune
