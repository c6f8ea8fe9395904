/*
 * Checks that text can be drawn away from the screen, on a worker thread, and look as the text box
 * does in its scene. A snapshot is taken on the test's thread, then painted by a DrawTextSession
 * and by its own Paint, and both pictures are compared coarsely with the scene's. A second test
 * feeds in content that is not RTF and looks at the painter afterwards.
 */
#include "entities/text/text.h"
#include "entities/text/text_snapshot.h"
#include "platform/support/rich_samples.h"
#include "rendering/text/draw_text_session.h"
#include "support/test_support.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QPainter>

namespace pavilune {
namespace {

constexpr QRect Page(0, 0, 1500, 1700);

QImage Picture(const std::function<void(QPainter&)>& draw)
{
    QImage image(Page.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    draw(painter);
    return image;
}

/// The largest difference of a colour channel between squares of 10 pixels.
int LargestDifference(const QImage& a, const QImage& b)
{
    // Averaging evens out small differences at the edges of letters: 1500 by 1700 pixels become
    // 150 by 170. Both images need the same size, as the loop below counts the bytes of the first.
    const auto coarse = [](const QImage& image) {
        return image.scaled(image.size() / 10, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };
    const QImage first = coarse(a);
    const QImage second = coarse(b);
    int largest = 0;
    for (qsizetype index = 0; index < first.sizeInBytes(); ++index)
        largest = std::max(largest, std::abs(first.constBits()[index] - second.constBits()[index]));
    return largest;
}

TEST(DrawTextSessionTest, AWorkerDrawsWhatTheBoxShows)
{
    for (const double angle : {0.0, 7.0}) {
        QGraphicsScene scene;
        Text text;
        text.Geometry().SetBoundingRectangle({120, 100, 1250, 1450});
        text.Geometry().rotateAngle = angle;
        text.UpdatePoints();
        text.SetRichValue(test::RichSample());
        scene.addItem(&text.Element());
        const QImage shown = Picture([&](QPainter& painter) { scene.render(&painter, Page, Page); });
        const auto snapshot = std::static_pointer_cast<const TextSnapshot>(text.Snapshot());
        // The text changes after its snapshot was taken and before the worker draws, so a snapshot
        // that still looked at the live text would fail.
        text.SetRichValue(R"({\rtf1 edited meanwhile})");

        // The worker holds the snapshot by shared pointer and builds both pictures itself.
        const auto [drawn, painted] = test::Await(RunOnWorker([snapshot] {
            return std::pair(Picture([&](QPainter& painter) { DrawTextSession(painter).Draw(*snapshot); }),
                             Picture([&](QPainter& painter) { snapshot->Paint(painter); }));
        }));

        // The sample has to differ strongly from a blank page, or else empty pictures would pass
        // the comparisons below.
        EXPECT_GT(LargestDifference(shown, Picture([](QPainter&) {})), 200);
        EXPECT_LT(LargestDifference(drawn, shown), 35) << angle;
        EXPECT_LT(LargestDifference(painted, shown), 5) << angle;
    }
}

TEST(DrawTextSessionTest, ABoxThatFailsLeavesThePainterFitForTheNext)
{
    const EntityGeometry geometry{.p1 = {100, 100}, .p2 = {900, 200}, .rotateAngle = 30};
    Picture([&](QPainter& painter) {
        // The box is turned by 30 degrees, so a transform left on the painter after the failure
        // would show.
        DrawTextSession(painter).Draw(TextSnapshot(geometry, "damaged"));
        EXPECT_TRUE(painter.transform().isIdentity());
    });
}

} // namespace
} // namespace pavilune
