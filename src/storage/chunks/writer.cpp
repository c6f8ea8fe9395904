/*
 * Appends fields to one buffer and frames payloads as chunks; most calls return the writer, so
 * they chain in file order. The chunk methods build a payload apart and leave the framing to
 * AppendChunk. AssemblePageFile then fits finished chunks into an encoded PNG.
 */
#include "storage/chunks/writer.h"

#include "base/pen_attributes.h"
#include "platform/error.h"
#include "platform/files/safe_write.h"
#include "services/logging.h"
#include "setting/settings.h"
#include "storage/chunks/chunk_scan.h"

#include <QtEndian>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace pavilune {
namespace {

// Length, type and check value at 4 bytes each, as the closing chunk has no data.
constexpr qsizetype ClosingChunkSize = 12;
/// The signature and the header chunk.
constexpr qsizetype PictureHeaderEnd = 8 + 25;

/// The CRC of the PNG standard without its final complement. That is what stored files carry.
quint32 CheckValue(QByteArrayView bytes)
{
    return ~StandardCrc(bytes);
}

} // namespace

int Writer::Truncated(double value)
{
    // Clamping lets NaN through, and converting it to int is undefined.
    if (std::isnan(value))
        return 0;
    // Without the slack, a 100 that arithmetic left at 99.99999999999 would be stored as 99.
    constexpr double Slack = 1e-6;
    using Limits = std::numeric_limits<int>;
    // The slack points away from zero, so -99.99999999999 becomes -100, while 2.7 still gives 2.
    // Clamping comes before the cast, which is undefined out of range: 5e9 ends as 2147483647.
    return static_cast<int>(std::clamp<double>(value + std::copysign(Slack, value), Limits::min(), Limits::max()));
}

Writer& Writer::Concat(QByteArrayView bytes)
{
    _buffer.append(bytes);
    return *this;
}

Writer& Writer::Concat(int value)
{
    std::array<char, sizeof(qint32)> bytes{};
    qToBigEndian<qint32>(value, bytes.data());
    return Concat(QByteArrayView(bytes.data(), bytes.size()));
}

Writer& Writer::Concat(double value)
{
    return Concat(Truncated(value));
}

Writer& Writer::Concat(QPointF point)
{
    return Concat(point.x()).Concat(point.y());
}

Writer& Writer::Concat(const QPolygonF& points)
{
    Concat(static_cast<int>(points.size()));
    for (const QPointF point : points)
        Concat(point);
    return *this;
}

Writer& Writer::Concat(const QRectF& rect)
{
    return Concat(rect.topLeft()).Concat(rect.width()).Concat(rect.height());
}

Writer& Writer::Concat(const PenAttributes& pen)
{
    const QColor& color = pen.color;
    return Concat(color.red()).Concat(color.green()).Concat(color.blue()).Concat(color.alpha()).Concat(pen.size);
}

Writer& Writer::ConcatText(const QString& text)
{
    // One byte for each UTF-16 unit keeps the count that ConcatCountedText writes equal to the
    // bytes that Byte2Text takes.
    for (const QChar character : text)
        _buffer.append(character.unicode() < 0x80 ? character.toLatin1() : '?');
    return *this;
}

Writer& Writer::ConcatCountedText(const QString& text)
{
    return Concat(static_cast<int>(text.size())).ConcatText(text);
}

Writer& Writer::AppendChunk(QByteArrayView type, QByteArrayView data)
{
    Concat(static_cast<int>(data.size()));
    // The check value covers type and data but not the length, so its range starts here. A bool
    // chunk has length 1 and takes 13 bytes.
    const qsizetype typeStart = _buffer.size();
    Concat(type).Concat(data);
    return Concat(static_cast<int>(CheckValue(QByteArrayView(_buffer).sliced(typeStart))));
}

Writer& Writer::AppendIntChunk(QByteArrayView type, int value)
{
    return AppendChunk(type, Writer().Concat(value).Buffer());
}

Writer& Writer::AppendBoolChunk(QByteArrayView type, bool value)
{
    return AppendChunk(type, QByteArray(1, value ? '\1' : '\0'));
}

Writer& Writer::AppendTextChunk(QByteArrayView type, const QString& text)
{
    return AppendChunk(type, Writer().ConcatCountedText(text).Buffer());
}

Writer& Writer::CloseChunk(QByteArrayView type)
{
    // The buffer is emptied first, or the chunk would follow a bare copy of its own data.
    const QByteArray data = std::exchange(_buffer, {});
    return AppendChunk(type, data);
}

void Writer::ToStorageFile(const QString& path) const
{
    if (_buffer.isEmpty())
        return;
    try {
        SafeWrite(path, _buffer);
    } catch (const std::exception& failure) {
        Logging::Message("Saving error - " + MessageOf(failure));
        // Rethrown as it is, so the caller still sees the exception's own type.
        throw;
    }
}

QByteArray AssemblePageFile(QByteArrayView png, QByteArrayView chunks, QPoint origin)
{
    Writer picture;
    // Without an offset chunk OriginOnPage assumes the top left, so a null origin needs none.
    if (!origin.isNull() && png.size() > PictureHeaderEnd) {
        const QByteArray offset = Writer()
                                      .Concat(ChunkType::Offset)
                                      .Concat(origin.x())
                                      .Concat(origin.y())
                                      .Concat(QByteArrayView("\0", 1))
                                      .Buffer();
        // The offset bytes begin with the type because the check value covers it; the length
        // leaves it out, 13 - 4 = 9, which is the size ReadPictureOrigin asks for. This chunk
        // carries the standard check value, so that other PNG readers accept it.
        picture.Concat(png.first(PictureHeaderEnd))
            .Concat(int(offset.size() - ChunkType::Offset.size()))
            .Concat(offset)
            .Concat(int(StandardCrc(offset)));
        png = png.sliced(PictureHeaderEnd);
    }
    // `png` must end with its closing chunk and nothing after it, since the last 12 bytes are
    // moved behind our chunks. ScanChunks would count chunks after it as past the closing one.
    return Writer(picture.Buffer())
        .Concat(png.chopped(ClosingChunkSize))
        .AppendIntChunk(ChunkType::Version, Settings::Version)
        .Concat(chunks)
        .Concat(png.last(ClosingChunkSize))
        .Buffer();
}

} // namespace pavilune
