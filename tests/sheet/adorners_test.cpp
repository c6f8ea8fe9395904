/*
 * Paints the selection adorners on plain papers and measures how far they stand out. Painted
 * renders the image, FrameWeight and HandleOutline reduce it to one number each through
 * Difference, and the test holds both against a minimum for each paper in the light and the dark
 * theme.
 */
#include "base/color_helper.h"
#include "platform/ui/theme.h"
#include "sheet/selection/adorners.h"
#include "support/test_support.h"

#include <QImage>
#include <QPainter>
#include <QScopeGuard>

#include <cmath>
#include <numbers>

namespace pavilune {
namespace {

constexpr QRectF Selected(20, 20, 160, 100);

double Difference(const QColor& a, const QColor& b)
{
    return std::abs(ColorHelper::GetLuminosity(a) - ColorHelper::GetLuminosity(b)) / 255;
}

QImage Painted(const QColor& paper)
{
    QImage image(200, 140, QImage::Format_RGB32);
    image.fill(paper);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    Adorners(Selected).Paint(painter, std::nullopt);
    return image;
}

/// How much the top edge of the frame stands out from the paper, over whole dashes and gaps.
double FrameWeight(const QImage& image, const QColor& paper)
{
    constexpr int From = 60;
    constexpr int To = 140;
    double sum = 0;
    for (int x = From; x < To; ++x) {
        // Adds up 13 rows around the edge, so a line that antialiasing spreads over several pixels
        // still counts in full.
        for (int y = int(Selected.top()) - 6; y <= int(Selected.top()) + 6; ++y)
            sum += Difference(image.pixelColor(x, y), paper);
    }
    return sum / (To - From);
}

/// How much the rotate handle's outline stands out: in each direction, its edge or what lies just inside.
double HandleOutline(const QImage& image, const QColor& paper)
{
    constexpr int Directions = 36;
    double sum = 0;
    for (int step = 0; step < Directions; ++step) {
        const double angle = 2 * std::numbers::pi * step / Directions;
        double most = 0;
        // Tries 11 radii and keeps the strongest, so the outline may lie a little nearer or
        // farther without changing the result much.
        for (double radius = 9; radius <= 14; radius += 0.5) {
            const QPointF at = Selected.topLeft() + radius * QPointF(std::cos(angle), std::sin(angle));
            most = std::max(most, Difference(image.pixelColor(at.toPoint()), paper));
        }
        sum += most;
    }
    return sum / Directions;
}

TEST(Adorners, TheFrameAndTheRotateHandleStandOutOnEveryPaperInEitherTheme)
{
    // The theme is shared state and would otherwise stay dark for the tests that follow.
    const QScopeGuard restore([] { Theme::SetDark(false); });
    for (const bool dark : {false, true}) {
        Theme::SetDark(dark);
        // The numbers hold no alpha, but QColor ignores it when made from a QRgb, so the papers
        // are opaque.
        for (const QRgb paper : {0xFFFFFF, 0xE0E0E0, 0xDBEAFF, 0x808080, 0x363636, 0x181818, 0x000000}) {
            SCOPED_TRACE(QString("%1 on %2").arg(dark ? "dark" : "light").arg(paper, 6, 16).toStdString());
            const QImage image = Painted(paper);
            EXPECT_GT(FrameWeight(image, paper), 0.5);
            EXPECT_GT(HandleOutline(image, paper), 0.45);
        }
    }
}

} // namespace
} // namespace pavilune
