#include "output/pdf/pdf_picture.h"

#include "platform/error.h"
#include "platform/files/storage_item.h"
#include "platform/imaging/imaging.h"
#include "storage/chunks/chunk_scan.h"
#include "storage/chunks/page_picture.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QtEndian>

#include <zlib.h>

namespace pavilune {
namespace {

/// How a PNG's header ends, after the size: 8 bits, RGB, the usual compression and filters, not interlaced.
constexpr QByteArrayView PlainRgb("\x08\x02\x00\x00\x00", 5);

bool IsIntact(const Chunk& chunk)
{
    // The check value follows the data, and covers the type too.
    const auto* covered = reinterpret_cast<const Bytef*>(chunk.type.data());
    return crc32_z(0, covered, chunk.type.size() + chunk.data.size()) == qFromBigEndian<quint32>(chunk.data.end());
}

/// The compressed rows. Empty unless `bytes` is a whole and intact PNG of plain RGB.
QByteArray PngRows(const QByteArray& bytes)
{
    if (!HasPngHeader(bytes))
        return {};
    const QByteArray png = Imaging::WithoutPrivateChunks(bytes);
    const ChunkScan scan = ScanChunks(png);
    if (!scan.IsWhole())
        return {};

    QByteArray rows;
    rows.reserve(png.size());
    for (const Chunk& chunk : scan.chunks) {
        const bool isOtherKind = chunk.type == QByteArrayView("IHDR") && !chunk.data.endsWith(PlainRgb);
        if (isOtherKind || chunk.type == QByteArrayView("tRNS") || !IsIntact(chunk))
            return {};
        if (chunk.type == QByteArrayView("IDAT"))
            rows.append(chunk.data);
    }
    return rows;
}

/// Whether the frame of a JPEG has three 8-bit colours and a coding that every PDF viewer knows.
bool HasPlainFrame(QByteArrayView jpeg)
{
    constexpr uchar Marker = 0xFF, BaselineFrame = 0xC0, ProgressiveFrame = 0xC2;
    constexpr qsizetype LengthAt = 2, BitsAt = 4, ColorsAt = 9;
    for (qsizetype at = 2; at + ColorsAt < jpeg.size() && uchar(jpeg[at]) == Marker;) {
        if (const uchar kind = jpeg[at + 1]; kind >= BaselineFrame && kind <= ProgressiveFrame)
            return jpeg[at + BitsAt] == 8 && jpeg[at + ColorsAt] == 3;
        at += LengthAt + qFromBigEndian<quint16>(jpeg.data() + at + LengthAt);
    }
    return false;
}

PdfPicture::Encoding EncodingFor(QByteArray bytes)
{
    QBuffer buffer(&bytes);
    const bool asItIs = bytes.startsWith("\xFF\xD8") && HasPlainFrame(bytes) &&
                        QImageReader(&buffer, "jpeg").transformation() == QImageIOHandler::TransformationNone;
    return asItIs ? PdfPicture::Encoding::Jpeg : PdfPicture::Encoding::PngRows;
}

QImage OnBackdrop(const QImage& image, const QColor& backdrop)
{
    QImage page(image.size(), QImage::Format_RGB32);
    page.fill(backdrop);
    QPainter(&page).drawImage(page.rect(), image);
    return page;
}

} // namespace

PdfPicture PdfPicture::FromFile(const QString& path, const QColor& backdrop)
{
    PdfPicture picture{.path = path, .backdrop = backdrop};
    try {
        picture.size = Imaging::SizeOfFile(path);
    } catch (const Error&) {
        // A PNG cut right after its header is read whole for its size.
        const StorageFile file(path);
        picture.size = PagePictureSize(file.ReadAll(), file.Name());
    }
    if (QImageReader::imageFormat(path) != "png")
        picture.encoding = EncodingFor(StorageFile(path).ReadAll());
    return picture;
}

QByteArray PdfPicture::ReadData() const
{
    const StorageFile file(path);
    const QByteArray bytes = file.ReadAll();
    if (PagePictureSize(bytes, file.Name()) != size || EncodingFor(bytes) != encoding)
        throw Error(QString("\"%1\" has changed during the export. Please try again.").arg(file.Name()));
    if (QByteArray rows = PngRows(bytes); !rows.isEmpty())
        return rows;
    // A JPEG has no check values, so only decoding it shows whether it is sound. Of a damaged PNG, what is whole shows,
    // as on its page.
    const QImage image = DecodePagePicture(bytes, file.Name());
    return encoding == Encoding::Jpeg ? bytes : PngRows(Imaging::EncodePng(OnBackdrop(image, backdrop)));
}

} // namespace pavilune
