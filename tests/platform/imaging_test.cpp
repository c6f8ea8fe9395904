/*
 * Feeds pictures, whole, cut, altered or built by hand, to the PNG encoder, the decoders and the
 * thumbnails, and compares the pixels that come back. Encoded and InterlacedPng make input that
 * does not come from the encoder under test, and PeakSinceAsked measures memory around a decode.
 * The thumbnail checks run in a fixed order on one file and one cache folder, so each count of
 * cache files depends on the steps before it.
 */
#include "platform/error.h"
#include "platform/files/app_folders.h"
#include "platform/imaging/imaging.h"
#include "platform/imaging/thumbnail.h"
#include "support/test_support.h"

#include <QBuffer>
#include <QImageWriter>
#include <QRandomGenerator>
#include <QWidget>
#include <QtEndian>

namespace pavilune {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The signature takes 8 bytes, the length and type of the header chunk 8, width and height 8, and
// the bit depth 1, which makes 25.
constexpr int ColorTypeOffset = 25;

QImage Filled(QSize size, const QColor& color)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

/// The most memory that this process has held since it was last asked, in MiB.
double PeakSinceAsked()
{
    QFile status("/proc/self/status");
    EXPECT_TRUE(status.open(QFile::ReadOnly));
    double peak = 0;
    // The kernel gives this value in kB, hence the division by 1024. Without such a line the
    // result stays 0.
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            peak = line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    }
    // Writing 5 sets the recorded peak back to what the process holds at this moment.
    QFile reset("/proc/self/clear_refs");
    EXPECT_TRUE(reset.open(QFile::WriteOnly) && reset.write("5") == 1);
    return peak;
}

QByteArray Encoded(const QImage& image, const char* format, QImageIOHandler::Transformation turn = {})
{
    QBuffer buffer;
    QImageWriter writer(&buffer, format);
    // For JPEG the turn is stored as an orientation tag, and the pixels stay as they were given.
    writer.setTransformation(turn);
    EXPECT_TRUE(writer.write(image));
    return buffer.data();
}

// The CRC that PNG chunks carry, worked out bit by bit. The subtraction gives all ones if the
// lowest bit is set and 0 otherwise, so the polynomial is mixed in without a branch.
quint32 Crc32(QByteArrayView bytes)
{
    quint32 crc = ~0U;
    for (const char byte : bytes) {
        crc ^= uchar(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320U & (0U - (crc & 1)));
    }
    return ~crc;
}

// Puts length, type, data and check value in a row. The length counts the data alone, while the
// check value covers type and data. With empty data, as for the end chunk, this comes to 12 bytes.
QByteArray Chunk(const QByteArray& type, const QByteArray& data)
{
    QByteArray chunk(4, '\0');
    qToBigEndian<quint32>(quint32(data.size()), chunk.data());
    chunk += type + data + QByteArray(4, '\0');
    qToBigEndian<quint32>(Crc32(type + data), chunk.data() + chunk.size() - 4);
    return chunk;
}

/// An interlaced PNG, which our encoder never makes.
QByteArray InterlacedPng(const QImage& image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    // First column, first row, column step and row step of each pass. The second one, for example,
    // takes columns 4, 12, 20 and so on of rows 0, 8, 16 and so on.
    static constexpr int Passes[7][4]{{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                      {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    QByteArray rows;
    for (const auto& [left, top, across, down] : Passes) {
        // A pass without columns must not leave even a filter byte. At a width of 4, the second
        // pass begins beyond the last column and is skipped.
        for (int y = top; y < rgb.height() && left < rgb.width(); y += down) {
            // Each row starts with its filter type, and 0 means that the bytes are stored
            // unfiltered.
            rows += '\0';
            for (int x = left; x < rgb.width(); x += across)
                rows.append(reinterpret_cast<const char*>(rgb.constScanLine(y)) + qsizetype(x) * 3, 3);
        }
    }
    QByteArray header(13, '\0');
    qToBigEndian<quint32>(rgb.width(), header.data());
    qToBigEndian<quint32>(rgb.height(), header.data() + 4);
    // Eight bits a channel, colour type 2 for RGB, and 1 for interlaced. Bytes 10 and 11 stay 0,
    // the one value the standard has for compression and filter method.
    header[8] = 8;
    header[9] = 2;
    header[12] = 1;
    // qCompress puts four bytes of length before the zlib stream, and PNG takes the stream alone.
    return QByteArray("\x89PNG\r\n\x1A\n") + Chunk("IHDR", header) + Chunk("IDAT", qCompress(rows).mid(4)) +
           Chunk("IEND", {});
}

TEST(Imaging, EncodesExactlyAndKeepsAlphaOnlyWhenItIsUsed)
{
    QImage image = Filled({7, 3}, Qt::white);
    // The image has an alpha channel both times. With every pixel opaque the file must be plain
    // RGB, type 2; a single pixel of alpha 4 calls for type 6.
    for (const auto& [corner, colorType] : {std::pair{QColor(1, 2, 3), 2}, {QColor(1, 2, 3, 4), 6}}) {
        image.setPixelColor(6, 2, corner);
        const QByteArray png = Imaging::EncodePng(image);
        EXPECT_EQ(png[ColorTypeOffset], colorType);
        const QImage read = QImage::fromData(png);
        EXPECT_EQ(read.convertToFormat(image.format()), image);
        EXPECT_EQ(read.logicalDpiX(), 96);
    }
    EXPECT_THROW(Imaging::EncodePng({}), Error);
}

TEST(Imaging, CutsAPagesChunksOff)
{
    const QByteArray png = Imaging::EncodePng(Filled({4, 4}, Qt::red));
    // The end chunk is the last 12 bytes, and the private one goes before it: 4 bytes of length, 4
    // of type, 2 of data and 4 of a made-up check value are 14. The count is given because the
    // text starts with zero bytes.
    const QByteArray page = png.chopped(12) + QByteArray("\0\0\0\2sINKhi????", 14) + png.last(12);
    EXPECT_EQ(Imaging::WithoutPrivateChunks(page), png);
    EXPECT_EQ(Imaging::WithoutPrivateChunks(png), png);
    // Takes away the end chunk and one byte of the private chunk. The picture data before them is
    // whole, so the picture must still come out.
    EXPECT_EQ(Imaging::Decode(page.chopped(13)).pixelColor(3, 3), QColor(Qt::red));
}

TEST(Imaging, GoesByContentAndByTheOrientationTag)
{
    const StorageFile file = test::Scratch().File("photo.png");
    file.Write(Encoded(Filled({40, 20}, Qt::blue), "jpeg", QImageIOHandler::TransformationRotate90));
    EXPECT_EQ(Imaging::SizeOfFile(file.Path()), QSize(20, 40));
    EXPECT_EQ(Imaging::SizeOf(file.ReadAll()), QSize(20, 40));
    EXPECT_EQ(Imaging::DecodeFile(file.Path(), {100, 100}).size(), QSize(20, 40));
    // The turned picture is 20 by 40, and fitting it into 10 by 10 divides both sides by four. The
    // roomier limit above must not enlarge it.
    EXPECT_EQ(Imaging::DecodeFile(file.Path(), {10, 10}).size(), QSize(5, 10));
}

TEST(Imaging, RefusesBadFilesByName)
{
    // Width and height stand at bytes 18 and 22 of a BMP. The file claims 12000 by 12000 but holds
    // one pixel, so the refusal has to come from the claimed size.
    QByteArray huge = Encoded(Filled({1, 1}, Qt::red), "bmp");
    qToLittleEndian<qint32>(12000, huge.data() + 18);
    qToLittleEndian<qint32>(12000, huge.data() + 22);
    const std::pair<QByteArray, const char*> cases[]{
        {"", "not a PNG"},
        {"<svg xmlns='http://www.w3.org/2000/svg' width='9' height='9'/>", "not a PNG"},
        {huge, "too large"},
        {Imaging::EncodePng(Filled({400, 400}, Qt::red)).first(120), "damaged"}};
    const StorageFile file = test::Scratch().File("bad.png");
    // Nothing has been written yet, and the message must name the file even so.
    EXPECT_THAT([&] { Imaging::DecodeFile(file.Path()); }, ThrowsMessage<Error>(HasSubstr("bad.png")));
    for (const auto& [bytes, reason] : cases) {
        file.Write(bytes);
        EXPECT_THAT([&] { Imaging::DecodeFile(file.Path()); },
                    ThrowsMessage<Error>(AllOf(HasSubstr("bad.png"), HasSubstr(reason))));
    }
}

/// The rows before the damage are as they were stored, and all after them is transparent.
void ExpectWholeRowsOf(const QByteArray& damaged, const QImage& expected)
{
    const QImage rows = Imaging::DecodeWholeRows(damaged);
    ASSERT_FALSE(rows.isNull()) << expected.format();
    // Compares raw bytes, so both pictures need the same width and format. The callers convert
    // what they expect to ARGB32 for this.
    const auto row = [](const QImage& image, int y) {
        return QByteArrayView(image.constScanLine(y), image.bytesPerLine());
    };
    int whole = 0;
    // Counts the rows that match from the top. The bounds below demand that more than ten survived
    // and that at least one was lost, or the damage would have tested nothing.
    while (whole < rows.height() && row(rows, whole) == row(expected, whole))
        ++whole;
    EXPECT_GT(whole, 10) << expected.format();
    EXPECT_LT(whole, rows.height()) << expected.format();
    const QByteArray none(rows.bytesPerLine(), '\0');
    for (int y = whole; y < rows.height(); ++y)
        ASSERT_EQ(row(rows, y), none) << expected.format() << " row " << y;
}

TEST(Imaging, ShowsTheRowsOfACutPngThatAreWhole)
{
    // Another encoder than ours, so that every filter of the rows occurs.
    for (const QImage::Format format : {QImage::Format_RGB888, QImage::Format_ARGB32, QImage::Format_Grayscale8}) {
        QImage picture(120, 90, QImage::Format_ARGB32);
        // Alpha runs from 100 to 255, so no stored row can be mistaken for a transparent one.
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x)
                picture.setPixel(x, y, qRgba(x * 2, y * 3, (x * y) % 256, 100 + (x + y) % 156));
        }
        picture = picture.convertToFormat(format);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(picture.save(&buffer, "PNG"));
        const QImage expected = picture.convertToFormat(QImage::Format_ARGB32);

        EXPECT_EQ(Imaging::DecodeWholeRows(png), expected) << format;
        // Its header alone still tells its size.
        EXPECT_EQ(Imaging::PngHeaderSize(png.first(33)), picture.size()) << format;
        ExpectWholeRowsOf(png.first(png.size() / 2), expected);
    }
    // Ours writes the picture data in many chunks. One whose check value is wrong holds what was not written.
    QImage noise(300, 200, QImage::Format_RGB32);
    // The fixed seed repeats the same noise in every run. Noise hardly compresses, which keeps the
    // data long.
    QRandomGenerator random(3);
    for (int y = 0; y < noise.height(); ++y) {
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, random.generate());
    }
    QByteArray flipped = Imaging::EncodePng(noise);
    // Counted from the start of the type, 10 lands six bytes past it, in the last data chunk. Only
    // that chunk then fails its check, and the rows from the chunks before it must survive.
    const qsizetype flip = flipped.lastIndexOf("IDAT") + 10;
    flipped[flip] = char(~flipped[flip]);
    ExpectWholeRowsOf(flipped, noise.convertToFormat(QImage::Format_ARGB32));
    // Signature and header take 33 bytes. The 7 left are too few even for the length and type of
    // another chunk, so there is no row to show.
    EXPECT_TRUE(Imaging::DecodeWholeRows(Imaging::EncodePng(QImage(8, 8, QImage::Format_RGB32)).first(40)).isNull());
    EXPECT_TRUE(Imaging::DecodeWholeRows("no picture").isNull());
}

TEST(Imaging, ShrinksAHugePngInTheMemoryOfWhatItMakes)
{
    constexpr int Side = 8000;
    const QColor color(40, 120, 200);
    QImage pixels(Side, Side, QImage::Format_RGB888);
    pixels.fill(color);
    const QByteArray whole = Imaging::EncodePng(pixels);
    // Frees the 192 million bytes of the source, so that they are not part of the level measured
    // next.
    pixels = {};
    const QByteArray cut = whole.first(whole.size() / 2);

    // This call only clears the peak that encoding left behind. The next one returns the level to
    // measure from and clears it again.
    PeakSinceAsked();
    const double before = PeakSinceAsked();
    const QImage shown = Imaging::Decode(whole, {}, {500, 1000});
    const QImage rows = Imaging::DecodeWholeRows(cut, {500, 1000});
    // The whole picture would take 244 MiB. The sanitizers keep what is freed for a while.
    EXPECT_LT(PeakSinceAsked() - before, 244 / 2);

    EXPECT_EQ(shown.size(), QSize(500, 500));
    EXPECT_FALSE(shown.hasAlphaChannel());
    EXPECT_EQ(shown.pixelColor(499, 499), color);
    ASSERT_EQ(rows.size(), QSize(500, 500));
    // One colour spreads its bytes about evenly over the rows, so half the file ends near row 250
    // of 500. Row 200 lies before the cut and row 499 after it.
    EXPECT_EQ(rows.pixelColor(0, 200), color);
    EXPECT_EQ(rows.pixelColor(499, 499), QColor(Qt::transparent));
    // Decode refuses the cut file from which DecodeWholeRows has just saved the upper part.
    EXPECT_THROW(Imaging::Decode(cut, {}, {500, 500}), Error);
}

TEST(Imaging, ShrinksAPngToTheMeanOfItsPixels)
{
    QImage quarters(2, 2, QImage::Format_RGB32);
    quarters.setPixelColor(0, 0, Qt::red);
    quarters.setPixelColor(1, 0, Qt::green);
    quarters.setPixelColor(0, 1, Qt::blue);
    quarters.setPixelColor(1, 1, Qt::yellow);
    // Scaling up without smoothing makes four blocks of 100 by 50. Each pixel of the result then
    // covers 10 by 10 pixels of one block, so its colour must be exact.
    const QImage shown = Imaging::Decode(Imaging::EncodePng(quarters.scaled(200, 100)), {}, {20, 20});
    ASSERT_EQ(shown.size(), QSize(20, 10));
    for (const QPoint corner : {QPoint(0, 0), QPoint(19, 0), QPoint(0, 9), QPoint(19, 9)})
        EXPECT_EQ(shown.pixelColor(corner), quarters.pixelColor(corner.x() / 19, corner.y() / 9)) << corner.x();

    // Of an interlaced picture, the odd rows, which come whole.
    QImage bands = Filled({64, 48}, Qt::red);
    // Even rows are green. Odd rows, which the last pass holds in full, are red in the upper half
    // and blue in the lower.
    for (int y = 0; y < 48; ++y)
        std::fill_n(reinterpret_cast<QRgb*>(bands.scanLine(y)), 64,
                    y % 2 ? (y < 24 ? qRgb(255, 0, 0) : qRgb(0, 0, 255)) : qRgb(0, 255, 0));
    const QByteArray interlaced = InterlacedPng(bands);
    // Has Qt read the hand-made file first, so that a mistake in building it is not taken for one
    // in shrinking.
    ASSERT_EQ(QImage::fromData(interlaced).convertToFormat(QImage::Format_ARGB32), bands);
    const QImage halves = Imaging::Decode(interlaced, {}, {16, 12});
    ASSERT_EQ(halves.size(), QSize(16, 12));
    // Rows shrink by four: row 5 stands for rows 20 to 23 and row 6 for 24 to 27, on either side
    // of the change at 24. Any green would come from the even rows.
    EXPECT_EQ(halves.pixelColor(15, 5), QColor(Qt::red));
    EXPECT_EQ(halves.pixelColor(0, 6), QColor(Qt::blue));

    // Transparent pixels take nothing from the colour of the others.
    QImage half = Filled({2, 2}, Qt::transparent);
    half.setPixelColor(0, 0, Qt::red);
    half.setPixelColor(0, 1, Qt::red);
    // Two opaque and two transparent pixels give an alpha of 127.5. A mean that ignored alpha
    // would also halve the red.
    const QImage mean = Imaging::Decode(Imaging::EncodePng(half), {}, {1, 1});
    EXPECT_TRUE(mean.hasAlphaChannel());
    EXPECT_EQ(mean.pixelColor(0, 0).red(), 255);
    EXPECT_NEAR(mean.pixelColor(0, 0).alpha(), 128, 1);
}

TEST(Thumbnail, IsMadeWhenFirstPaintedAndFollowsItsFile)
{
    const StorageFile file = test::Scratch().File("page.png");
    file.Write(Imaging::EncodePng(Filled({800, 1600}, Qt::red)));
    const Thumbnail thumbnail(file);
    const StorageFolder cache = AppFolders::Cache().Folder("thumbnails");
    // Creating a thumbnail must not do any work yet.
    EXPECT_FALSE(cache.Exists());

    QWidget viewer;
    // The first request comes back empty and sets the making off; the wait below asks until the
    // picture is there.
    EXPECT_TRUE(thumbnail.Image(&viewer).isNull());
    ASSERT_TRUE(test::WaitUntil([&] { return !thumbnail.Image(&viewer).isNull(); }));
    EXPECT_EQ(thumbnail.Image(&viewer).size(), QSize(200, 400));

    file.Write(Imaging::EncodePng(Filled({10, 10}, Qt::blue)));
    EXPECT_EQ(test::Await(thumbnail.LoadAsync()).pixelColor(0, 0), QColor(Qt::blue));
    // Still one, so the picture of the old content has given way to the new one.
    EXPECT_EQ(cache.GetFiles().size(), 1u);

    // Another drawing of the same file keeps its picture apart, in memory and on disk.
    const Thumbnail drawn(file, std::make_shared<const Thumbnail::Drawing>(
                                    "green", [](const QString&, QSize) { return Filled({10, 10}, Qt::green); }));
    ASSERT_TRUE(test::WaitUntil([&] { return !drawn.Image(&viewer).isNull(); }));
    EXPECT_EQ(drawn.Image(&viewer).pixelColor(0, 0), QColor(Qt::green));
    EXPECT_EQ(test::Await(thumbnail.LoadAsync()).pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_EQ(cache.GetFiles().size(), 2u);

    // A file that no longer holds a picture gives an empty image, not an exception.
    file.Write("");
    EXPECT_TRUE(test::Await(thumbnail.LoadAsync()).isNull());
}

} // namespace
} // namespace pavilune
