/*
 * Builds page files whose picture is a noisy red band above white, damages them at chosen bytes,
 * and checks how much of each is shown. DamagedPages pairs each file with the share of the band
 * that should survive, and ExpectShowsWhatIsWhole turns that share into areas of red, white and
 * night paper. The same check serves any drawing size, because its measures follow from the page
 * rectangle it is given.
 */
#include "output/support/damaged_pages.h"

#include "output/support/pdf_file.h"
#include "platform/imaging/imaging.h"
#include "storage/chunks/paper_chunks.h"
#include "storage/chunks/writer.h"

#include <QRandomGenerator>

#include <gmock/gmock.h>

namespace pavilune::test {
namespace {

/// Of the page's height. Its rows are noisy, so that they fill most of the picture's data.
constexpr double BandHeight = 0.125;

QByteArray PageWithBand(const QByteArray& chunks)
{
    const QSize size = PaperSettings().PageSize().toSize();
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    // The fixed seed makes the same picture, and so the same damage, on each run.
    QRandomGenerator noise(11);
    for (int y = 0; y < int(size.height() * BandHeight); ++y) {
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(x, y, qRgb(255 - int(noise.bounded(16)), int(noise.bounded(16)), int(noise.bounded(16))));
    }
    return AssemblePageFile(Imaging::EncodePng(picture), chunks);
}

} // namespace

QByteArray FirstPageOnNight()
{
    return PageWithBand(PaperChunks::ToBuffer(PaperSettings{.backgroundColor = NightPaper}));
}

std::vector<DamagedPage> DamagedPages()
{
    const QByteArray ink = Writer().AppendChunk("sINK", QByteArray(5000, 'i')).Buffer();
    const QByteArray page = PageWithBand(ink);
    const qsizetype pixels = page.indexOf("IDAT");
    // Half way from the start of the picture data to the end of the file. The white rows compress
    // to little, so this falls within the band.
    const qsizetype middle = pixels + (page.size() - pixels) / 2;
    QByteArray flipped = page;
    QByteArray badInk = page;
    for (qsizetype at = 0; at < 16; ++at) {
        // XOR with a mask that is not zero changes every byte it meets, whatever the byte was.
        flipped[middle + at] = char(flipped[middle + at] ^ 0x5A);
        // The place is looked up in the intact page, and the 16 bytes lie well inside the 5000 of
        // the chunk, so its name and length stay readable.
        badInk[page.indexOf("sINK") + 100 + at] = '?';
    }
    // No two in a row look alike.
    return {
        {"cut inside its picture data", page.first(middle), DamagedPage::Band::Part},
        {"cut right after its header", page.first(pixels - 4), DamagedPage::Band::None},
        {"flipped inside its picture data", flipped, DamagedPage::Band::Part},
        {"damaged in its ink, with a sound picture", badInk, DamagedPage::Band::Whole},
    };
}

void ExpectShowsWhatIsWhole(const QImage& drawn, const QRectF& page, const DamagedPage& damaged)
{
    const QRect area = page.toRect();
    const QRect band = AreaOf(drawn, Qt::red);
    const int bandHeight = int(page.height() * BandHeight);
    // The picture's lower half is white, and after the damage it is the paper's.
    const QRect lowerHalf = area.adjusted(0, area.height() / 2, 0, 0);
    const QColor below = damaged.band == DamagedPage::Band::Whole ? QColor(Qt::white) : NightPaper;
    // The copy has its own origin, so the expected area starts at 0, 0.
    EXPECT_THAT(AreaOf(drawn.copy(lowerHalf), below), IsAbout(QRect({}, lowerHalf.size()))) << damaged.what;
    switch (damaged.band) {
    case DamagedPage::Band::Whole:
        EXPECT_THAT(band, IsAbout(QRect(area.left(), area.top(), area.width(), bandHeight))) << damaged.what;
        break;
    case DamagedPage::Band::Part:
        EXPECT_NEAR(band.top(), area.top(), 2) << damaged.what;
        EXPECT_NEAR(band.width(), area.width(), 3) << damaged.what;
        // With a band of 67 rows, from 3 to 64 of them may show: clearly some, and clearly not
        // all.
        EXPECT_LT(band.height(), bandHeight - 2) << damaged.what;
        EXPECT_GT(band.height(), 2) << damaged.what;
        break;
    case DamagedPage::Band::None:
        EXPECT_TRUE(band.isEmpty()) << damaged.what;
        EXPECT_THAT(AreaOf(drawn, NightPaper), IsAbout(area)) << damaged.what;
        break;
    }
}

} // namespace pavilune::test
