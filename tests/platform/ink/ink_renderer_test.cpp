/*
 * Draws strokes onto a transparent picture and measures the ink by its alpha, so no reference
 * pictures are needed. Picture renders a snapshot, InkIn adds up coverage over an area and
 * ThicknessAt does so for one column. The tests use these sums and single pixels to check width,
 * bounds, curves, texture and blending for the pens defined at the top.
 */
#include "platform/ink/ink_renderer.h"
#include "platform/support/handwriting.h"
#include "support/test_support.h"

#include <QImage>
#include <QPainter>

#include <set>

namespace pavilune {
namespace {

using test::StraightStroke;

const InkDrawingAttributes Marker{.size = {10, 10}};
const InkDrawingAttributes Pencil{.kind = InkKind::Pencil, .size = {10, 10}};
const InkDrawingAttributes Chisel{.size = {10, 20}, .penTip = PenTipShape::Rectangle, .penTipAngle = 45};
const InkDrawingAttributes Highlighter{.color = Qt::yellow, .size = {20, 20}, .drawAsHighlighter = true};
const InkDrawingAttributes SquareHighlighter{
    .color = Qt::yellow, .size = {20, 20}, .penTip = PenTipShape::Rectangle, .drawAsHighlighter = true};

QImage Picture(const InkStrokeList& strokes, double zoom = 1)
{
    // The picture grows with the zoom, so page position x is found at column x times zoom.
    QImage image(QSize(200, 200) * zoom, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.scale(zoom, zoom);
    InkRenderer::Draw(painter, SnapshotOf(strokes));
    return image;
}

/// In pixels fully covered.
double InkIn(const QImage& image, const QRect& area)
{
    double sum = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        // A pixel covered by half counts as 0.5, which makes widths measurable to fractions of a
        // pixel.
        for (int x = area.left(); x <= area.right(); ++x)
            sum += qAlpha(image.pixel(x, y)) / 255.0;
    }
    return sum;
}

double ThicknessAt(const QImage& image, int x)
{
    // The sum over one column is the thickness of a level stroke. On a slanted one it is the
    // longer, vertical cut.
    return InkIn(image, {x, 0, 1, image.height()});
}

TEST(InkRenderer, WidthFollowsPressureAndZoomUnlessThePenIgnoresPressure)
{
    // Pressure rises from 0 to 1 along the line. Halfway it is 0.5, where the pen has its nominal
    // width of 10.
    const InkPoints swelling{InkPoint({0, 100}, 0), InkPoint({200, 100}, 1)};
    const QImage image = Picture({InkStroke::Create(swelling, Marker)});
    EXPECT_LT(ThicknessAt(image, 10), 6);
    EXPECT_NEAR(ThicknessAt(image, 100), 10, 0.3);
    EXPECT_GT(ThicknessAt(image, 190), 14);
    // At zoom 4, column 400 is page position 100 again, and the width of 10 becomes 40.
    EXPECT_NEAR(ThicknessAt(Picture({InkStroke::Create(swelling, Marker)}, 4), 400), 40, 0.6);

    const QImage even = Picture({InkStroke::Create(swelling, {.size = {10, 10}, .ignorePressure = true})});
    EXPECT_NEAR(ThicknessAt(even, 10), 10, 0.1);
    EXPECT_NEAR(ThicknessAt(even, 190), 10, 0.1);
}

TEST(InkRenderer, EveryPenDrawsADotAndStaysWithinItsBounds)
{
    for (const InkDrawingAttributes& pen : {Marker, Pencil, Chisel, Highlighter, SquareHighlighter}) {
        // One point and two equal points have no direction to draw along, yet both must leave a
        // dot.
        for (const InkStrokePtr& stroke :
             {InkStroke::FromPositions({{100, 100}}, pen), InkStroke::FromPositions({{100, 100}, {100, 100}}, pen),
              InkStroke::Create(test::Scribble({30, 30, 140, 140}, 1, 14), pen)}) {
            const QImage image = Picture({stroke});
            const double ink = InkIn(image, image.rect());
            EXPECT_GT(ink, 30);
            // If the ink inside the bounds equals all the ink, nothing was drawn outside them.
            EXPECT_NEAR(InkIn(image, stroke->BoundingRect().toAlignedRect()), ink, 0.5);
        }
    }
}

TEST(InkRenderer, FewPointsGiveARoundCurveButCornersStaySharp)
{
    QList<QPointF> circle;
    // The half step of 22.5 degrees puts the top of the circle midway between two points. A
    // straight line between them passes about 7 below it, so only a rounded curve covers the pixel
    // at (100, 10).
    for (int degrees = 0; degrees <= 360; degrees += 45)
        circle.append(QPointF(100, 100) + QLineF::fromPolar(90, degrees + 22.5).p2());
    EXPECT_GT(qAlpha(Picture({InkStroke::FromPositions(circle)}).pixel(100, 10)), 128);
    EXPECT_EQ(qAlpha(Picture({InkStroke::FromPositions(circle, {.fitToCurve = false})}).pixel(100, 10)), 0);
    // The points span 10 to 90, and half the width of 2 adds 1 on each side. A rounded corner that
    // swung out would widen this.
    EXPECT_EQ(InkStroke::FromPositions({{10, 10}, {90, 10}, {90, 90}})->BoundingRect(), QRectF(9, 9, 82, 82));
}

TEST(InkRenderer, ThePensDiffer)
{
    // Counts the different pixels along the middle of a line: an even pen gives one, a grainy one
    // many.
    const auto shades = [](const InkDrawingAttributes& pen) {
        const QImage image = Picture({StraightStroke({0, 100}, {200, 100}, pen)});
        std::set<QRgb> seen;
        for (int x = 0; x < 200; ++x)
            seen.insert(image.pixel(x, 100));
        return seen.size();
    };
    EXPECT_EQ(shades(Marker), 1U);
    EXPECT_GT(shades(Pencil), 40U);

    // The tip is turned by 45 degrees, so one diagonal is drawn with its broad side and the other
    // with its narrow one. The slant lengthens both cuts alike.
    const double down = ThicknessAt(Picture({StraightStroke({0, 0}, {200, 200}, Chisel)}), 100);
    const double up = ThicknessAt(Picture({StraightStroke({0, 200}, {200, 0}, Chisel)}), 100);
    EXPECT_GT(down, 3 * up);

    // The middle of this pixel is 8.5 from the centre both ways, about 12 in a straight line. That
    // is outside a circle of radius 10 but inside a square reaching 10 to each side.
    EXPECT_EQ(qAlpha(Picture({InkStroke::FromPositions({{100, 100}}, Highlighter)}).pixel(91, 91)), 0);
    EXPECT_GT(qAlpha(Picture({InkStroke::FromPositions({{100, 100}}, SquareHighlighter)}).pixel(91, 91)), 50);
}

TEST(InkRenderer, AHighlighterLetsWritingShowAndDoesNotDarkenWhereItCrossesItself)
{
    for (const InkDrawingAttributes& pen : {Highlighter, SquareHighlighter}) {
        const QImage image = Picture({StraightStroke({0, 50}, {200, 50}, Marker),
                                      InkStroke::FromPositions({{20, 20}, {180, 180}, {180, 20}, {20, 180}}, pen)});
        // The marker's line and the highlighter meet here. The black must stay pure although the
        // highlighter comes later in the list.
        EXPECT_EQ(image.pixelColor(50, 50), QColor(Qt::black));
        // The stroke crosses itself at (100, 100) and passes (140, 140) once, so equal pixels mean
        // that it was not laid on twice.
        EXPECT_EQ(image.pixel(100, 100), image.pixel(140, 140));
        EXPECT_THAT(qAlpha(image.pixel(100, 100)), testing::AllOf(testing::Gt(60), testing::Lt(140)));
    }
}

} // namespace
} // namespace pavilune
