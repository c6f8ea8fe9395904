#include "output/pdf/pdf_picture.h"

#include "platform/files/storage_item.h"
#include "platform/imaging/imaging.h"
#include "storage/chunks/chunk_scan.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QtEndian>

#include <zlib.h>

#include <optional>

namespace pavilune {
namespace {

/// How a PNG's header goes on after the size: 8 bits, RGB, the usual compression and filters, not interlaced.
constexpr QByteArrayView PlainRgb("\x08\x02\x00\x00\x00", 5);
constexpr qsizetype PngSizeLength = 8;

bool IsIntact(const Chunk& chunk)
{
    // The check value follows the data, and covers the type too.
    const auto* covered = reinterpret_cast<const Bytef*>(chunk.type.data());
    return crc32_z(0, covered, chunk.type.size() + chunk.data.size()) == qFromBigEndian<quint32>(chunk.data.end());
}

/// Nothing unless `bytes` is a whole and intact PNG of plain RGB.
std::optional<PdfPicture> TakePngRows(const QByteArray& bytes)
{
    if (!HasPngHeader(bytes))
        return std::nullopt;
    const QByteArray png = Imaging::WithoutPrivateChunks(bytes);
    const ChunkScan scan = ScanChunks(png);
    if (scan.end != ChunkScan::End::ClosingChunk)
        return std::nullopt;

    PdfPicture picture;
    picture.data.reserve(png.size());
    for (const auto& chunk : scan.chunks) {
        const auto [type, data] = chunk;
        if (type == QByteArrayView("tRNS") || !IsIntact(chunk))
            return std::nullopt;
        if (type == QByteArrayView("IDAT"))
            picture.data.append(data);
        else if (type == QByteArrayView("IHDR") && data.size() == PngSizeLength + PlainRgb.size() &&
                 data.endsWith(PlainRgb))
            picture.size = QSize(qFromBigEndian<qint32>(data.data()), qFromBigEndian<qint32>(data.data() + 4));
    }
    if (picture.size.isEmpty() || picture.data.isEmpty())
        return std::nullopt;
    return picture;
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

bool IsPlainUprightJpeg(QByteArray bytes)
{
    QBuffer buffer(&bytes);
    const QImageReader reader(&buffer, "jpeg");
    return bytes.startsWith("\xFF\xD8") && HasPlainFrame(bytes) &&
           reader.transformation() == QImageIOHandler::TransformationNone;
}

QImage OnWhite(const QImage& image)
{
    QImage page(image.size(), QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter(&page).drawImage(page.rect(), image);
    return page;
}

} // namespace

PdfPicture PdfPicture::FromFile(const QString& path)
{
    const StorageFile file(path);
    const QByteArray bytes = file.ReadAll();
    if (std::optional<PdfPicture> picture = TakePngRows(bytes))
        return std::move(*picture);
    // A JPEG has no check values, so only decoding it shows whether it is sound.
    const QImage image = Imaging::Decode(bytes, file.Name());
    if (IsPlainUprightJpeg(bytes))
        return {.size = image.size(), .encoding = Encoding::Jpeg, .data = bytes};
    return TakePngRows(Imaging::EncodePng(OnWhite(image))).value();
}

} // namespace pavilune
