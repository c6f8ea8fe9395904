#include "platform/imaging/imaging.h"

#include "platform/error.h"
#include "platform/files/file_error.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QtEndian>

#include <spng.h>
#include <zlib.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <span>

namespace pavilune::Imaging {
namespace {

constexpr QByteArrayView PngSignature = "\x89PNG\r\n\x1A\n";
constexpr QByteArrayView PngEnd("\0\0\0\0IEND\xAE\x42\x60\x82", 12);
/// A chunk's length and type.
constexpr qsizetype ChunkHead = 8;
/// A chunk's length, type and check value.
constexpr qsizetype ChunkFrame = 12;
constexpr int CompressionLevel = 3;
constexpr quint32 DotsPerMetre = 3780;
/// No picture within MaxPixels needs a larger file.
constexpr qint64 MaxFileSize = qint64(1) << 30;

Error Refusal(const QString& name, const QString& reason)
{
    return Error((name.isEmpty() ? "The picture " : '"' + name + "\" ") + reason);
}

/// Goes through the chunks of a PNG as far as their heads go, until `visit` returns false. It is given where each chunk
/// starts, its type and the length that it claims, which may run past the end.
template <typename Visit>
void WalkChunks(const QByteArray& png, Visit visit)
{
    for (qsizetype position = PngSignature.size(); position + ChunkHead <= png.size();) {
        const qsizetype length = qFromBigEndian<quint32>(png.constData() + position);
        if (!visit(position, QByteArrayView(png).sliced(position + 4, 4), length))
            return;
        position += ChunkFrame + length;
    }
}

/// Reads the header of a picture, and refuses what must not be decoded.
class CheckedReader : public QImageReader {
public:
    CheckedReader(QIODevice& device, const QString& name) : QImageReader(&device, imageFormat(&device))
    {
        static const QByteArrayList formats{"png", "jpeg", "gif", "bmp"};
        setAutoTransform(true);
        if (!formats.contains(format()) || size().isEmpty())
            throw Refusal(name, "can't be opened: it is not a PNG, JPEG, GIF or BMP picture.");
        if (qint64(size().width()) * size().height() > MaxPixels)
            throw Refusal(name,
                          QString("is too large to open: %1 by %2 pixels.").arg(size().width()).arg(size().height()));
    }

    /// Turns a size as stored into the size as seen, and back.
    QSize Turned(QSize size) const
    {
        return transformation().testFlag(QImageIOHandler::TransformationRotate90) ? size.transposed() : size;
    }
};

void Open(QFile& file)
{
    if (!QFileInfo(file).isFile())
        throw FileError("read", file.fileName(), "There is no such file");
    if (!file.open(QFile::ReadOnly))
        throw FileError("read", file.fileName(), file.errorString());
}

QSize SizeIn(QIODevice& device, const QString& name)
{
    const CheckedReader reader(device, name);
    return reader.Turned(reader.size());
}

bool IsOpaque(const QImage& image)
{
    if (!image.hasAlphaChannel())
        return true;
    const bool direct = image.format() == QImage::Format_ARGB32_Premultiplied;
    const QImage argb = direct ? image : image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const std::span row(reinterpret_cast<const QRgb*>(argb.constScanLine(y)), argb.width());
        if (std::ranges::any_of(row, [](QRgb pixel) { return qAlpha(pixel) != 255; }))
            return false;
    }
    return true;
}

void Check(int status)
{
    if (status != SPNG_OK && status != SPNG_EOI)
        throw Error(QString("The picture can't be encoded: %1.").arg(spng_strerror(status)));
}

int Append(spng_ctx*, void* png, void* data, size_t length)
{
    static_cast<QByteArray*>(png)->append(static_cast<const char*>(data), qsizetype(length));
    return SPNG_OK;
}

/// The rows of a non-interlaced 8-bit PNG from its compressed data, as far as that goes.
class RowUnfilter {
public:
    RowUnfilter(int width, int channels) : _channels(channels), _previous(qsizetype(width) * channels, 0) {}

    qsizetype Stride() const { return 1 + _previous.size(); }

    /// Takes one filtered row, its filter type first, and gives it back as it was.
    const QByteArray& Next(QByteArrayView filtered)
    {
        QByteArray row = filtered.sliced(1).toByteArray();
        auto* at = reinterpret_cast<uchar*>(row.data());
        const auto* above = reinterpret_cast<const uchar*>(_previous.constData());
        for (qsizetype i = 0; i < row.size(); ++i) {
            const int left = i >= _channels ? at[i - _channels] : 0;
            const int up = above[i];
            const int upLeft = i >= _channels ? above[i - _channels] : 0;
            at[i] += uchar(Predict(uchar(filtered[0]), left, up, upLeft));
        }
        _previous = std::move(row);
        return _previous;
    }

private:
    static int Predict(int filter, int left, int up, int upLeft)
    {
        switch (filter) {
        case 1:
            return left;
        case 2:
            return up;
        case 3:
            return (left + up) / 2;
        case 4: {
            const int estimate = left + up - upLeft;
            const int toLeft = std::abs(estimate - left), toUp = std::abs(estimate - up);
            const int toUpLeft = std::abs(estimate - upLeft);
            return toLeft <= toUp && toLeft <= toUpLeft ? left : (toUp <= toUpLeft ? up : upLeft);
        }
        default:
            return 0;
        }
    }

    int _channels;
    QByteArray _previous;
};

/// All that the compressed data yields, up to `most` bytes, before it ends or turns out to be damaged. The memory
/// grows with what comes out, whatever the header claims.
QByteArray InflateWhatThereIs(const QByteArray& packed, qsizetype most)
{
    constexpr qsizetype Step = 1 << 16;
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return {};
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.constData()));
    stream.avail_in = uInt(packed.size());
    QByteArray unpacked;
    int status = Z_OK;
    while (status == Z_OK && unpacked.size() < most) {
        const qsizetype start = unpacked.size();
        unpacked.resize(std::min(most, start + Step));
        stream.next_out = reinterpret_cast<Bytef*>(unpacked.data() + start);
        stream.avail_out = uInt(unpacked.size() - start);
        status = inflate(&stream, Z_SYNC_FLUSH);
        unpacked.truncate(qsizetype(stream.total_out));
        if (qsizetype(stream.total_out) == start)
            break;
    }
    inflateEnd(&stream);
    return unpacked;
}

struct RowFormat {
    QImage::Format format;
    int channels;
};

/// The forms of PNG rows that Qt holds as they are.
std::optional<RowFormat> RowFormatOf(uchar colorType)
{
    switch (colorType) {
    case 0:
        return RowFormat{QImage::Format_Grayscale8, 1};
    case 2:
        return RowFormat{QImage::Format_RGB888, 3};
    case 6:
        return RowFormat{QImage::Format_RGBA8888, 4};
    default:
        return std::nullopt;
    }
}

/// The picture data of all IDAT chunks, the one that the file ends in as far as it goes.
QByteArray PictureData(const QByteArray& png)
{
    QByteArray packed;
    WalkChunks(png, [&](qsizetype position, QByteArrayView type, qsizetype length) {
        const qsizetype data = position + ChunkHead;
        if (type == "IDAT")
            packed.append(png.sliced(data).first(std::min(length, png.size() - data)));
        return true;
    });
    return packed;
}

} // namespace

QImage Decode(const QByteArray& bytes, const QString& name, QSize limit)
{
    // Qt's own limit, in megabytes, is lower than ours. A pixel takes up to 8 bytes.
    [[maybe_unused]] static const bool raised = (QImageReader::setAllocationLimit(int(MaxPixels * 8 >> 20) + 1), true);

    QBuffer buffer;
    buffer.setData(WithoutPrivateChunks(bytes));
    buffer.open(QBuffer::ReadOnly);
    CheckedReader reader(buffer, name);
    QImage image = reader.read();
    if (image.isNull())
        throw Refusal(name, "can't be opened: it is damaged.");
    if (!limit.isValid() || image.size().boundedTo(limit) == image.size())
        return image;
    const QSize fitted = image.size().scaled(limit, Qt::KeepAspectRatio).expandedTo({1, 1});
    return image.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage DecodeFile(const QString& path, QSize limit)
{
    const QString name = QFileInfo(path).fileName();
    QFile file(path);
    Open(file);
    if (file.size() > MaxFileSize)
        throw Refusal(name, "is too large to open.");
    return Decode(file.readAll(), name, limit);
}

QSize SizeOf(const QByteArray& bytes, const QString& name)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QBuffer::ReadOnly);
    return SizeIn(buffer, name);
}

QSize SizeOfFile(const QString& path)
{
    QFile file(path);
    Open(file);
    return SizeIn(file, QFileInfo(path).fileName());
}

QByteArray WithoutPrivateChunks(const QByteArray& bytes)
{
    if (!bytes.startsWith(PngSignature))
        return bytes;
    bool inPicture = false;
    qsizetype cut = -1;
    WalkChunks(bytes, [&](qsizetype position, QByteArrayView type, qsizetype) {
        if (position + ChunkFrame > bytes.size())
            return false;
        if (type == "IEND") {
            // Nor what follows its end.
            if (position + ChunkFrame < bytes.size())
                cut = position;
            return false;
        }
        if (type == "IDAT")
            inPicture = true;
        else if (inPicture)
            cut = position;
        return cut < 0;
    });
    return cut < 0 ? bytes : bytes.first(cut).append(PngEnd);
}

QImage DecodeWholeRows(const QByteArray& bytes)
{
    constexpr qsizetype HeaderEnd = 8 + 8 + 13;
    if (!bytes.startsWith(PngSignature) || bytes.size() < HeaderEnd || bytes.sliced(12, 4) != "IHDR")
        return {};
    const int width = qFromBigEndian<qint32>(bytes.constData() + 16);
    const int height = qFromBigEndian<qint32>(bytes.constData() + 20);
    const auto depth = uchar(bytes[24]), colorType = uchar(bytes[25]), interlaced = uchar(bytes[28]);
    const auto format = RowFormatOf(colorType);
    if (width < 1 || height < 1 || qint64(width) * height > MaxPixels || depth != 8 || interlaced || !format)
        return {};

    RowUnfilter rows(width, format->channels);
    const QByteArray unpacked = InflateWhatThereIs(PictureData(bytes), rows.Stride() * height);
    const int whole = int(unpacked.size() / rows.Stride());
    if (whole == 0)
        return {};
    QImage stored(width, height, format->format);
    for (int y = 0; y < whole; ++y) {
        const QByteArray& row = rows.Next(QByteArrayView(unpacked).sliced(y * rows.Stride(), rows.Stride()));
        std::copy(row.begin(), row.end(), stored.scanLine(y));
    }
    QImage image = stored.convertToFormat(QImage::Format_ARGB32);
    for (int y = whole; y < height; ++y)
        std::fill_n(reinterpret_cast<QRgb*>(image.scanLine(y)), width, qRgba(0, 0, 0, 0));
    return image;
}

QByteArray EncodePng(const QImage& image)
{
    const bool opaque = IsOpaque(image);
    const QImage rows = image.convertToFormat(opaque ? QImage::Format_RGB888 : QImage::Format_RGBA8888);
    const std::unique_ptr<spng_ctx, void (*)(spng_ctx*)> encoder(spng_ctx_new(SPNG_CTX_ENCODER), spng_ctx_free);
    if (rows.isNull() || !encoder)
        throw Error("The picture can't be encoded: it is empty, or there is not enough memory.");

    QByteArray png;
    spng_ihdr header{.width = quint32(rows.width()),
                     .height = quint32(rows.height()),
                     .bit_depth = 8,
                     .color_type = quint8(opaque ? SPNG_COLOR_TYPE_TRUECOLOR : SPNG_COLOR_TYPE_TRUECOLOR_ALPHA)};
    spng_phys density{.ppu_x = DotsPerMetre, .ppu_y = DotsPerMetre, .unit_specifier = 1};
    Check(spng_set_png_stream(encoder.get(), Append, &png));
    Check(spng_set_ihdr(encoder.get(), &header));
    Check(spng_set_phys(encoder.get(), &density));
    // Filtering costs time, and makes pages of ink on plain paper larger.
    Check(spng_set_option(encoder.get(), SPNG_FILTER_CHOICE, SPNG_DISABLE_FILTERING));
    Check(spng_set_option(encoder.get(), SPNG_IMG_COMPRESSION_LEVEL, CompressionLevel));
    Check(spng_encode_image(encoder.get(), nullptr, 0, SPNG_FMT_PNG, SPNG_ENCODE_PROGRESSIVE | SPNG_ENCODE_FINALIZE));
    const size_t rowLength = size_t(rows.width()) * size_t(rows.depth() / 8);
    for (int y = 0; y < rows.height(); ++y)
        Check(spng_encode_row(encoder.get(), rows.constScanLine(y), rowLength));
    return png;
}

} // namespace pavilune::Imaging
