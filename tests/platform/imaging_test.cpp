#include "platform/error.h"
#include "platform/files/app_folders.h"
#include "platform/imaging/imaging.h"
#include "platform/imaging/thumbnail.h"
#include "support/test_support.h"

#include <QBuffer>
#include <QImageWriter>
#include <QWidget>
#include <QtEndian>

namespace pavilune {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr int ColorTypeOffset = 25;

QImage Filled(QSize size, const QColor& color)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

QByteArray Encoded(const QImage& image, const char* format, QImageIOHandler::Transformation turn = {})
{
    QBuffer buffer;
    QImageWriter writer(&buffer, format);
    writer.setTransformation(turn);
    EXPECT_TRUE(writer.write(image));
    return buffer.data();
}

TEST(Imaging, EncodesExactlyAndKeepsAlphaOnlyWhenItIsUsed)
{
    QImage image = Filled({7, 3}, Qt::white);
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
    const QByteArray page = png.chopped(12) + QByteArray("\0\0\0\2sINKhi????", 14) + png.last(12);
    EXPECT_EQ(Imaging::WithoutPrivateChunks(page), png);
    EXPECT_EQ(Imaging::WithoutPrivateChunks(png), png);
    EXPECT_EQ(Imaging::Decode(page.chopped(13)).pixelColor(3, 3), QColor(Qt::red));
}

TEST(Imaging, GoesByContentAndByTheOrientationTag)
{
    const StorageFile file = test::Scratch().File("photo.png");
    file.Write(Encoded(Filled({40, 20}, Qt::blue), "jpeg", QImageIOHandler::TransformationRotate90));
    EXPECT_EQ(Imaging::SizeOfFile(file.Path()), QSize(20, 40));
    EXPECT_EQ(Imaging::SizeOf(file.ReadAll()), QSize(20, 40));
    EXPECT_EQ(Imaging::DecodeFile(file.Path(), {100, 100}).size(), QSize(20, 40));
    EXPECT_EQ(Imaging::DecodeFile(file.Path(), {10, 10}).size(), QSize(5, 10));
}

TEST(Imaging, RefusesBadFilesByName)
{
    QByteArray huge = Encoded(Filled({1, 1}, Qt::red), "bmp");
    qToLittleEndian<qint32>(12000, huge.data() + 18);
    qToLittleEndian<qint32>(12000, huge.data() + 22);
    const std::pair<QByteArray, const char*> cases[]{
        {"", "not a PNG"},
        {"<svg xmlns='http://www.w3.org/2000/svg' width='9' height='9'/>", "not a PNG"},
        {huge, "too large"},
        {Imaging::EncodePng(Filled({400, 400}, Qt::red)).first(120), "damaged"}};
    const StorageFile file = test::Scratch().File("bad.png");
    EXPECT_THAT([&] { Imaging::DecodeFile(file.Path()); }, ThrowsMessage<Error>(HasSubstr("bad.png")));
    for (const auto& [bytes, reason] : cases) {
        file.Write(bytes);
        EXPECT_THAT([&] { Imaging::DecodeFile(file.Path()); },
                    ThrowsMessage<Error>(AllOf(HasSubstr("bad.png"), HasSubstr(reason))));
    }
}

TEST(Imaging, ShowsTheRowsOfACutPngThatAreWhole)
{
    // Another encoder than ours, so that every filter of the rows occurs.
    for (const QImage::Format format : {QImage::Format_RGB888, QImage::Format_ARGB32, QImage::Format_Grayscale8}) {
        QImage picture(120, 90, QImage::Format_ARGB32);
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
        const QImage rows = Imaging::DecodeWholeRows(png.first(png.size() / 2));
        ASSERT_FALSE(rows.isNull()) << format;
        int whole = 0;
        while (whole < rows.height() &&
               std::equal(rows.constScanLine(whole), rows.constScanLine(whole) + rows.bytesPerLine(),
                          expected.constScanLine(whole)))
            ++whole;
        EXPECT_GT(whole, 10) << format;
        EXPECT_LT(whole, rows.height()) << format;
        EXPECT_EQ(rows.pixelColor(0, rows.height() - 1), QColor(Qt::transparent)) << format;
    }
    EXPECT_TRUE(Imaging::DecodeWholeRows(Imaging::EncodePng(QImage(8, 8, QImage::Format_RGB32)).first(40)).isNull());
    EXPECT_TRUE(Imaging::DecodeWholeRows("no picture").isNull());
}

TEST(Thumbnail, IsMadeWhenFirstPaintedAndFollowsItsFile)
{
    const StorageFile file = test::Scratch().File("page.png");
    file.Write(Imaging::EncodePng(Filled({800, 1600}, Qt::red)));
    const Thumbnail thumbnail(file);
    const StorageFolder cache = AppFolders::Cache().Folder("thumbnails");
    EXPECT_FALSE(cache.Exists());

    QWidget viewer;
    EXPECT_TRUE(thumbnail.Image(&viewer).isNull());
    ASSERT_TRUE(test::WaitUntil([&] { return !thumbnail.Image(&viewer).isNull(); }));
    EXPECT_EQ(thumbnail.Image(&viewer).size(), QSize(200, 400));

    file.Write(Imaging::EncodePng(Filled({10, 10}, Qt::blue)));
    EXPECT_EQ(test::Await(thumbnail.LoadAsync()).pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_EQ(cache.GetFiles().size(), 1u);

    // Another drawing of the same file keeps its picture apart, in memory and on disk.
    const Thumbnail drawn(file, std::make_shared<const Thumbnail::Drawing>(
                                    "green", [](const QString&, QSize) { return Filled({10, 10}, Qt::green); }));
    ASSERT_TRUE(test::WaitUntil([&] { return !drawn.Image(&viewer).isNull(); }));
    EXPECT_EQ(drawn.Image(&viewer).pixelColor(0, 0), QColor(Qt::green));
    EXPECT_EQ(test::Await(thumbnail.LoadAsync()).pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_EQ(cache.GetFiles().size(), 2u);

    file.Write("");
    EXPECT_TRUE(test::Await(thumbnail.LoadAsync()).isNull());
}

} // namespace
} // namespace pavilune
