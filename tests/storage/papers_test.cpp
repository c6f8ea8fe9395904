/*
 * Draws the built-in papers into images and judges the pixels, with no reference pictures to keep
 * up to date. Drawn renders a paper by its asset name at a chosen zoom, and HasMarks tells whether
 * anything differs from the ground colour. The dots are tested on the canvas directly, and the
 * lookup of names needs no drawing.
 */
#include "base/paper_sizes.h"
#include "storage/papers/paper_canvas.h"
#include "storage/papers/papers.h"
#include "support/test_support.h"

#include <QPainter>

#include <set>

namespace pavilune {
namespace {

QImage Drawn(const QString& name, QSizeF page, double zoom, const QColor& color = Qt::white, const QRect& clip = {})
{
    QImage image((page * zoom).toSize(), QImage::Format_RGB32);
    image.fill(color);
    QPainter painter(&image);
    // Set before the scaling, the clip is in image pixels, so the result can be compared with a
    // copy of the same rectangle.
    if (clip.isValid())
        painter.setClipRect(clip);
    painter.scale(zoom, zoom);
    Papers::Draw(painter, name, page, color);
    return image;
}

bool HasMarks(const QImage& image, const QColor& color)
{
    QImage plain = image;
    plain.fill(color);
    return image != plain;
}

TEST(Papers, EveryPaperIsItsOwnDesignAndFillsAnyPageOnLightAndDark)
{
    std::set<size_t> looks;
    for (const Papers::Paper& paper : Papers::All().subspan(1)) {
        for (const auto& [landscape, color] : {std::pair{false, Qt::white}, {true, Qt::black}}) {
            const QImage image = Drawn(Papers::AssetName(paper, landscape),
                                       PaperSizes::GetSize(PaperSizes::Standard::Legal, landscape), 0.1, color);
            const QRect farCorner(QPoint(image.width(), image.height()) * 0.75, image.rect().bottomRight());
            EXPECT_TRUE(HasMarks(image.copy(farCorner), color)) << paper.file;
            looks.insert(qHashBits(image.constBits(), image.sizeInBytes()));
        }
    }
    // Each of the 34 papers after the first entry gives two looks. Two papers that draw alike
    // would leave the set smaller, and a new paper raises the count.
    EXPECT_EQ(looks.size(), 2 * 34U);
}

TEST(Papers, RuledLinesAreOneTypedLineApart)
{
    const QImage image = Drawn("/Assets/Paper/Square/HighRes/ruled.png", {100, 200}, 1);
    std::vector<int> ruled;
    for (int y = 0; y < image.height(); ++y) {
        if (image.pixelColor(50, y) != Qt::white)
            ruled.push_back(y);
    }
    // The lines lie at 55, 110 and 165, and each marks the pixel rows on both sides of that
    // height. The next, at 220, is off the page.
    EXPECT_THAT(ruled, testing::ElementsAre(54, 55, 109, 110, 164, 165));
}

TEST(Papers, DotsInAFrameKeepClearOfIt)
{
    for (const QSizeF size : {QSizeF(300, 200), QSizeF(330, 219), QSizeF(384, 274)}) {
        QImage image(size.toSize(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        Papers::PaperCanvas(painter, size, false).DotsWithin(QRectF({}, size), 55);
        painter.end();

        // The outer 40 pixels have to stay blank. A width of 330 is exactly six spacings of 55,
        // and 384 is one pixel short of seven, so dots counted from the edge would end on or
        // beside the frame.
        const QRect inside = image.rect().adjusted(40, 40, -40, -40);
        EXPECT_TRUE(HasMarks(image.copy(inside), Qt::white)) << size.width();
        QImage cleared = image;
        QPainter(&cleared).fillRect(inside, Qt::white);
        EXPECT_FALSE(HasMarks(cleared, Qt::white)) << size.width();
    }
}

TEST(Papers, RepaintingAPartLeavesNoSeam)
{
    const QSizeF page = PaperSizes::GetSize(PaperSizes::Standard::Letter, false);
    const QRect part(203, 57, 160, 300);
    for (const Papers::Paper& paper : Papers::All()) {
        const QString name = Papers::AssetName(paper, false);
        const QImage whole = Drawn(name, page, 0.3).copy(part);
        const QImage clipped = Drawn(name, page, 0.3, Qt::white, part).copy(part);
        int worst = 0;
        for (qsizetype i = 0; i < whole.sizeInBytes(); ++i)
            worst = std::max(worst, std::abs(whole.constBits()[i] - clipped.constBits()[i]));
        // Blending may round differently under a clip, so each colour byte may be off by up to 8
        // of 255.
        EXPECT_LE(worst, 8) << paper.file;
    }
}

TEST(Papers, ANameFromAFileFindsOnlyOurOwnPapers)
{
    EXPECT_STREQ(Papers::Find("/Assets/Paper/Landscape/HighRes/daily.png")->file, "daily");
    // The folder counts as well as the file: daily is found under Landscape but not under Square.
    for (const char* name : {"", "custom", "/Assets/../../etc/ruled.png", "/Assets/Paper/Square/HighRes/daily.png"})
        EXPECT_EQ(Papers::Find(name), nullptr) << name;
}

} // namespace
} // namespace pavilune
