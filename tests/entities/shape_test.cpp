/*
 * Checks how shapes are stored, turned, resized, painted, erased and recoloured. A shape is
 * described by two corner points, an angle and a pen, and each class decides what a turn or a
 * dragged vertex does to them. Snapshots hold a state for painting and storing that later changes
 * to the shape do not reach.
 */
#include "entities/shapes/shape_snapshot.h"
#include "entities/support/sample_entities.h"
#include "entities/vertex.h"
#include "storage/chunks/writer.h"
#include "support/test_support.h"

#include <QGraphicsItem>
#include <QPainter>

namespace pavilune {
namespace {

using test::MakeShape;

TEST(Shape, ItsChunkHoldsNamePointsPenAndAngle)
{
    const PenAttributes pen{QColor(1, 2, 3, 4), 5};
    const auto rect = MakeShape(EntityType::rectfill, {10.9, 20, 30, 40}, pen);
    rect->Geometry().rotateAngle = 29.7;
    const auto payload = [&](const char* name, const QPolygonF& points) {
        return Writer(Writer().ConcatCountedText(name).Concat(points).Concat(pen).Buffer());
    };
    // Fractions are cut off, not rounded: 10.9 becomes 10, the right edge at 40.9 becomes 40 and
    // the angle 29.7 becomes 29. Only a turned shape has an angle in its chunk, which the type
    // rSHP announces.
    EXPECT_EQ(rect->ToBuffer(), payload("rectfill", {{10, 20}, {40, 60}}).Concat(29).CloseChunk("rSHP").Buffer());
    // A circle is stored as its middle and a point on its right. Drawn from (50, 50) to (10, 10),
    // it has its middle at (30, 30) and a radius of 20.
    EXPECT_EQ(MakeShape(EntityType::circle, {50, 50, -40, -40}, pen)->ToBuffer(),
              payload("circle", {{30, 30}, {50, 30}}).CloseChunk("sSHP").Buffer());
}

TEST(Shape, EachClassRotatesAndResizesInItsOwnWay)
{
    const RotateTransform quarter{90, {0, 0}};
    const auto arrow = MakeShape(EntityType::arrow, {10, 0, 40, 0});
    const auto circle = MakeShape(EntityType::circle, {10, -10, 20, 20});
    const auto star = MakeShape(EntityType::star, {10, -10, 20, 20});
    for (const auto& shape : {arrow, circle, star})
        shape->Rotate(quarter);
    EXPECT_FALSE(arrow->Geometry().IsRotated() || circle->Geometry().IsRotated());
    EXPECT_EQ(star->Geometry().rotateAngle, 90);
    star->Rotate(quarter.Inverse());
    EXPECT_TRUE(star->Element().transform().isIdentity());

    // The turned arrow runs from (0, 10) to (0, 50), and this vertex moves its tip to (10, 54).
    // The circle stays round: its width grows from 20 to 30, its height follows, and the lower
    // left corner stays put. The star moves its right edge by 10 and its top by 4, each by itself.
    for (const auto& shape : {arrow, circle, star})
        shape->MoveResizing({10, 4}, Vertex::TopRight);
    EXPECT_EQ(arrow->Geometry().GetSourceRectangle(), QRectF(0, 10, 10, 44));
    EXPECT_EQ(circle->Geometry().GetSourceRectangle(), QRectF(-10, 0, 30, 30));
    EXPECT_EQ(star->Geometry().GetSourceRectangle(), QRectF(10, -6, 30, 16));
}

TEST(Shape, EveryKindPaintsInsideItsElement)
{
    EXPECT_FALSE(ShapeFactory::Create(EntityType::text));
    // MakeShape uses what the factory returns without a check, so each kind from 1 on has to be a
    // shape.
    for (int type = 1; type < EntityTypeCount; ++type) {
        for (const QRectF& rect : {QRectF(60, 70, 80, 50), QRectF(100, 100, -3, 40)}) {
            const auto shape = MakeShape(EntityType(type), rect, {Qt::black, 15});
            QImage image(220, 220, QImage::Format_RGB32);
            image.fill(Qt::white);
            const QImage blank = image.copy();
            QPainter painter(&image);
            shape->Snapshot()->Paint(painter);
            EXPECT_FALSE(image == blank) << type;
            // Whatever is still visible after this was painted outside the element's bounds, where
            // the scene would not know to repaint it.
            painter.fillRect(shape->Element().sceneBoundingRect(), Qt::white);
            EXPECT_TRUE(image == blank) << type;
        }
    }
}

TEST(Shape, TheEraserMeetsTheDrawnOutline)
{
    const auto ellipse = MakeShape(EntityType::ellipse, {0, 0, 500, 200}, {Qt::red, 6});
    EXPECT_TRUE(ellipse->HitTest({100, 100}, {60, 20}));
    // This line lies inside the corner of the bounding box but clear of the ellipse, so testing
    // the box alone would not do.
    EXPECT_FALSE(ellipse->HitTest({-5, 5}, {10, 5}));

    ellipse->Rotate({90, {250, 100}});
    EXPECT_FALSE(ellipse->HitTest({100, 100}, {60, 20}));
    EXPECT_FALSE(ellipse->SplitToStrokes({100, 100}, {60, 20}));
    // Turned about (250, 100), the ellipse reaches from -150 to 350 in height, so this line
    // crosses its lowest part.
    const InkStrokeList pieces = ellipse->SplitToStrokes({245, 340}, {245, 360}).value_or(InkStrokeList());
    ASSERT_EQ(pieces.size(), 2);
    EXPECT_EQ(pieces[0]->Attributes().color, QColor(Qt::red));
    EXPECT_EQ(pieces[0]->Attributes().size, QSizeF(6, 6));
    EXPECT_NEAR(BoundingRectOf(pieces).top(), -150, 6);
}

TEST(Shape, OnlyExactlyTheUnseenColourIsInverted)
{
    const auto white = MakeShape(EntityType::rect, {}, {Qt::white, 7, PenAttributes::Type::Pencil});
    const auto almost = MakeShape(EntityType::rect, {}, {QColor(255, 255, 255, 254)});
    const auto red = MakeShape(EntityType::rect, {}, {Qt::red});
    const auto before = white->Snapshot();
    for (const auto& shape : {white, almost, red})
        shape->ShowOn(QColor(), Qt::white);
    EXPECT_EQ(white->GetAttributes(), (PenAttributes{Qt::black, 7}));
    EXPECT_EQ(almost->GetAttributes().color.red(), 255);
    EXPECT_NE(before->ToBuffer(), white->ToBuffer());
    red->ShowOn(Qt::white, Qt::black);
    EXPECT_EQ(red->GetAttributes().color, QColor(Qt::red));
}

} // namespace
} // namespace pavilune
