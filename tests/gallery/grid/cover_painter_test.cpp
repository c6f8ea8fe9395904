/*
 * Paints a black page, once portrait and once landscape, into a transparent cell and measures the
 * black in the middle column. The gaps above and below may differ by one row, and the height must
 * follow the page's proportions at the cell's full width.
 */
#include "gallery/grid/cover_painter.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace pavilune::gallery {
namespace {

/// The first and the last row of the cell's middle column that the page's black reaches.
std::pair<int, int> RowsOfPage(const QImage& cell)
{
    int first = -1;
    int last = -1;
    for (int y = 0; y < cell.height(); ++y) {
        if (cell.pixelColor(cell.width() / 2, y) == Qt::black) {
            first = first < 0 ? y : first;
            last = y;
        }
    }
    return {first, last};
}

TEST(CoverPainter, APortraitAndALandscapePageBothStandInTheMiddleOfTheirPlace)
{
    for (const QSize page : {QSize(85, 110), QSize(110, 85)}) {
        QImage picture(page, QImage::Format_RGB32);
        picture.fill(Qt::black);
        QImage cell(100, 200, QImage::Format_ARGB32);
        cell.fill(Qt::transparent);
        {
            QPainter painter(&cell);
            CoverPainter().PaintSheet(painter, cell.rect(), picture);
        }
        const auto [first, last] = RowsOfPage(cell);
        ASSERT_GE(first, 0) << page.width();
        EXPECT_NEAR(first, cell.height() - 1 - last, 1) << page.width();
        // The page fills the 100 pixels of width, so 85 by 110 gives 129 rows and 110 by 85 gives
        // 77.
        EXPECT_NEAR(last + 1 - first, 100 * page.height() / page.width(), 1) << page.width();
    }
}

} // namespace
} // namespace pavilune::gallery
