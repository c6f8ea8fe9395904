/*
 * Turns a snapshot of strokes into a GIF-shaped byte stream and back. Writing lays out a body of
 * fixed-size stroke records followed by the points as byte planes, deflates it behind a small
 * head, and cuts the result into sub-blocks. Reading takes the same steps in reverse, and each
 * step checks the sizes it is given before it allocates or reads by them. The record layout, the
 * flags and the order of the points are shared by both directions, so a change to one side needs
 * the same change on the other.
 */
#include "platform/ink/ink_stream.h"

#include "platform/error.h"

#include <QDataStream>
#include <QIODevice>
#include <QScopeGuard>
#include <QtEndian>

#include <zlib.h>

#include <algorithm>
#include <array>
#include <bit>
#include <string_view>

namespace pavilune {
namespace {

using namespace std::string_view_literals;

/// A screen of one pixel with a table of two colours.
constexpr auto GifHead = "GIF89a\x01\0\x01\0\x80\0\0\0\0\0\xFF\xFF\xFF"sv;
// The third byte is the length of the name after it, 11, so the two must change together.
constexpr auto InkExtension = "\x21\xFF\x0BPAVILUNEINK"sv;
/// Colour 0 is transparent; the pixel; the end.
constexpr auto GifTail = "\x21\xF9\x04\x01\0\0\0\0"
                         "\x2C\0\0\0\0\x01\0\x01\0\0\x02\x02\x44\x01\0"
                         "\x3B"sv;
// Six bytes of signature, then two each for width and height, put the flags at 10.
constexpr qsizetype GifScreenFlags = 10;
constexpr qsizetype GifScreenEnd = 13;
constexpr qsizetype MaxSubBlock = 255;

constexpr char Version = 1;
/// The version and the size of the body.
constexpr qsizetype PayloadHead = 5;
/// Deflate cannot pack tighter than this.
constexpr qsizetype MaxPackingRatio = 1032;
/// Some twenty million points.
constexpr qsizetype MaxBodySize = 256 << 20;
// 1 for the flags, 8 for the colour, 24 for the nib, 48 for the transform, 16 for the times and 4
// for the point count. ReadBody finds the points by this number, so it must match what WriteRecord
// writes.
constexpr qsizetype StrokeRecordSize = 101;
constexpr qsizetype PackingStep = 1 << 20;
constexpr std::array PointFields{&InkPoint::x, &InkPoint::y, &InkPoint::pressure};
constexpr qsizetype BytesPerField = 4;
constexpr qsizetype BytesPerPoint = PointFields.size() * BytesPerField;

// These bits are stored, so their values must stay as they are. ReadRecord refuses a record with
// the last one set.
enum Flag : quint8 {
    Pencil = 1,
    RectangularTip = 2,
    Highlighter = 4,
    IgnoresPressure = 8,
    FitsToCurve = 16,
    HasStart = 32,
    HasDuration = 64,
    Unknown = 128,
};

/// A stroke without its points.
struct StrokeRecord {
    InkDrawingAttributes attributes;
    QTransform transform;
    InkTimes times;
    quint32 pointCount = 0;
};

void Require(bool sound)
{
    if (!sound)
        throw Error("The ink is damaged and cannot be read.");
}

// Writes the fields in the order in which ReadRecord takes them. An absent time is still written,
// as 0, which keeps every record the same size; the flag tells it from a real 0.
void WriteRecord(QDataStream& out, const InkStrokeData& stroke)
{
    const InkDrawingAttributes& pen = stroke.attributes;
    out << quint8((pen.kind == InkKind::Pencil ? Pencil : 0) |
                  (pen.penTip == PenTipShape::Rectangle ? RectangularTip : 0) |
                  (pen.drawAsHighlighter ? Highlighter : 0) | (pen.ignorePressure ? IgnoresPressure : 0) |
                  (pen.fitToCurve ? FitsToCurve : 0) | (stroke.times.started ? HasStart : 0) |
                  (stroke.times.duration ? HasDuration : 0));
    const QRgba64 color = pen.color.rgba64();
    out << color.red() << color.green() << color.blue() << color.alpha();
    out << pen.size.width() << pen.size.height() << pen.penTipAngle;
    const QTransform& m = stroke.transform;
    out << m.m11() << m.m12() << m.m21() << m.m22() << m.dx() << m.dy();
    out << stroke.times.started.value_or(0) << stroke.times.duration.value_or(0) << quint32(stroke.points.size());
}

// Reads Count values in stream order. The stream's status is not looked at, so the caller must
// know beforehand that enough bytes are there, as ReadBody does.
template <typename T, size_t Count>
std::array<T, Count> Take(QDataStream& in)
{
    std::array<T, Count> values{};
    for (T& value : values)
        in >> value;
    return values;
}

StrokeRecord ReadRecord(QDataStream& in)
{
    const auto [flags] = Take<quint8, 1>(in);
    const auto [red, green, blue, alpha] = Take<quint16, 4>(in);
    const auto [width, height, angle] = Take<double, 3>(in);
    const auto [m11, m12, m21, m22, dx, dy] = Take<double, 6>(in);
    const auto [started, duration] = Take<qint64, 2>(in);
    const auto [pointCount] = Take<quint32, 1>(in);
    Require(!(flags & Unknown));
    return {.attributes = {.kind = flags & Pencil ? InkKind::Pencil : InkKind::Default,
                           .color = QColor::fromRgba64(red, green, blue, alpha),
                           .size = {width, height},
                           .penTip = flags & RectangularTip ? PenTipShape::Rectangle : PenTipShape::Circle,
                           .penTipAngle = angle,
                           .drawAsHighlighter = bool(flags & Highlighter),
                           .ignorePressure = bool(flags & IgnoresPressure),
                           .fitToCurve = bool(flags & FitsToCurve)},
            .transform = {m11, m12, m21, m22, dx, dy},
            .times = {flags & HasStart ? std::optional(started) : std::nullopt,
                      flags & HasDuration ? std::optional(duration) : std::nullopt},
            .pointCount = pointCount};
}

/// Walks the byte planes point by point, in either direction of the coding.
class PointPlanes {
public:
    // `planes` must have room for `count` points of BytesPerPoint bytes, and Put or Get may be
    // called at most `count` times.
    PointPlanes(char* planes, qsizetype count) : _next(reinterpret_cast<uchar*>(planes)), _count(count) {}

    void Put(const InkPoint& point)
    {
        for (size_t field = 0; field < PointFields.size(); ++field) {
            const auto bits = std::bit_cast<quint32>(point.*PointFields[field]);
            // The subtraction is unsigned, so a falling value wraps and Get's addition wraps it
            // back. For x going from 1.0 to 1.5 the bits go from 0x3F800000 to 0x3FC00000; the
            // step 0x00400000 is stored as 00 00 40 00, one byte in each of four planes.
            const quint32 step = bits - std::exchange(_last[field], bits);
            for (int byte = 0; byte < BytesPerField; ++byte)
                At(field, byte) = uchar(step >> (8 * byte));
        }
        ++_next;
    }

    InkPoint Get()
    {
        InkPoint point;
        for (size_t field = 0; field < PointFields.size(); ++field) {
            // The four bytes of the step are added one at a time to the previous point's bits,
            // which comes to the same as adding the whole step.
            for (int byte = 0; byte < BytesPerField; ++byte)
                _last[field] += quint32(At(field, byte)) << (8 * byte);
            point.*PointFields[field] = std::bit_cast<float>(_last[field]);
        }
        ++_next;
        return point;
    }

private:
    // Planes lie `_count` bytes apart. With 3 points, the lowest pressure byte is in plane 2 * 4 +
    // 0 = 8, so it is 24 bytes past `_next`.
    uchar& At(size_t field, int byte) { return _next[(qsizetype(field) * BytesPerField + byte) * _count]; }

    // The current point's place in the first plane; one step forward moves to the next point in
    // all planes at once.
    uchar* _next;
    qsizetype _count;
    // The bits of the point before, zero at the start. They carry on from one stroke to the next,
    // so strokes must be read in the order in which they were written.
    std::array<quint32, PointFields.size()> _last{};
};

QByteArray WriteBody(const InkSnapshot& ink)
{
    QByteArray body;
    qsizetype pointCount = 0;
    {
        QDataStream out(&body, QIODevice::WriteOnly);
        out.setByteOrder(QDataStream::LittleEndian);
        out << quint32(ink.size());
        for (const auto& stroke : ink) {
            WriteRecord(out, *stroke);
            pointCount += stroke->points.size();
        }
    }
    // The points go straight after the records, so that a page of many holds them only once more.
    const qsizetype recordsEnd = body.size();
    body.resize(recordsEnd + pointCount * BytesPerPoint);
    // The pointer is taken only after the resize, which may move the bytes.
    PointPlanes planes(body.data() + recordsEnd, pointCount);
    for (const auto& stroke : ink) {
        for (const InkPoint& point : stroke->points)
            planes.Put(point);
    }
    return body;
}

InkSnapshot ReadBody(QByteArray body)
{
    quint32 strokeCount = 0;
    std::vector<StrokeRecord> records;
    qsizetype pointCount = 0;
    {
        // The stream shares the body, which must not be copied when its points are read.
        QDataStream in(body);
        in.setByteOrder(QDataStream::LittleEndian);
        in >> strokeCount;
        // Checked before the records are allocated, so a false count cannot ask for more memory
        // than the body accounts for. A body too short to hold even the count fails here too.
        Require(qsizetype(sizeof strokeCount) + strokeCount * StrokeRecordSize <= body.size());
        records.resize(strokeCount);
        for (StrokeRecord& record : records) {
            record = ReadRecord(in);
            pointCount += record.pointCount;
        }
    }
    const qsizetype recordsEnd = qsizetype(sizeof strokeCount) + strokeCount * StrokeRecordSize;
    // The size has to match exactly, which also keeps every Get within the body. Two strokes of 3
    // and 2 points need 4 + 202 + 60 = 266 bytes.
    Require(recordsEnd + pointCount * BytesPerPoint == body.size());

    PointPlanes planes(body.data() + recordsEnd, pointCount);
    InkSnapshot ink;
    ink.reserve(strokeCount);
    for (const StrokeRecord& record : records) {
        InkPoints points(record.pointCount);
        for (InkPoint& point : points)
            point = planes.Get();
        ink.push_back(
            std::make_shared<InkStrokeData>(std::move(points), record.attributes, record.transform, record.times));
    }
    return ink;
}

// Puts the version and the body's size in front of the deflated body. The size limit is checked
// first, so the size fits the 32 bits it is stored in.
QByteArray Pack(const QByteArray& body)
{
    const auto requireRoom = [](bool room) {
        if (!room)
            throw Error("There is too much ink on this page to store it. Move some of it to another page.");
    };
    requireRoom(body.size() <= MaxBodySize);
    QByteArray payload(PayloadHead, Qt::Uninitialized);
    payload[0] = Version;
    qToLittleEndian(quint32(body.size()), payload.data() + 1);
    // In steps, rather than into room for the worst case, which is as large as the body.
    z_stream packer{};
    requireRoom(deflateInit(&packer, Z_BEST_SPEED) == Z_OK);
    // Frees the packer's state on every way out, including a throw.
    const auto end = qScopeGuard([&] { deflateEnd(&packer); });
    packer.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(body.constData()));
    packer.avail_in = uInt(body.size());
    int status = Z_OK;
    // Each turn offers another PackingStep of room and cuts off what was left unused. Deflate
    // returns Z_OK as long as it needs more room and Z_STREAM_END when done. The output pointer is
    // set anew each turn, because the resize may move the payload.
    while (status == Z_OK) {
        const qsizetype at = payload.size();
        payload.resize(at + PackingStep);
        packer.next_out = reinterpret_cast<Bytef*>(payload.data() + at);
        packer.avail_out = uInt(PackingStep);
        status = deflate(&packer, Z_FINISH);
        payload.truncate(payload.size() - qsizetype(packer.avail_out));
    }
    requireRoom(status == Z_STREAM_END);
    payload.squeeze();
    return payload;
}

QByteArray Unpack(const QByteArray& payload)
{
    Require(payload.size() > PayloadHead);
    if (payload[0] != Version)
        throw Error("The ink is in a form that this version of Pavilune does not know.");
    const qsizetype size = qFromLittleEndian<quint32>(payload.data() + 1);
    const qsizetype packedSize = payload.size() - PayloadHead;
    // The claimed size is tested before it is allocated: 100 packed bytes can stand for at most
    // 103,200.
    Require(size <= std::min(packedSize * MaxPackingRatio, MaxBodySize));
    QByteArray body(size, Qt::Uninitialized);
    auto unpackedSize = uLongf(size);
    // `unpackedSize` goes in as the room there is and comes out as the bytes written, so a stream
    // that unpacks to more or to less than the claimed size is refused.
    Require(uncompress(reinterpret_cast<Bytef*>(body.data()), &unpackedSize,
                       reinterpret_cast<const Bytef*>(payload.data() + PayloadHead), uLong(packedSize)) == Z_OK &&
            qsizetype(unpackedSize) == size);
    return body;
}

/// Where the sub-blocks of the ink's extension begin, which is always the picture's first block.
std::optional<qsizetype> FindInk(QByteArrayView bytes)
{
    if (bytes.size() < GifScreenEnd || !bytes.startsWith("GIF8"))
        return std::nullopt;
    const auto flags = uchar(bytes[GifScreenFlags]);
    // The top bit says that there is a colour table, and the low three bits give its size. For
    // GifHead the flags are 0x80, so the table takes 3 << 1 = 6 bytes and the first block starts
    // at 19.
    const qsizetype colorTableSize = flags & 0x80 ? 3 << ((flags & 7) + 1) : 0;
    const qsizetype firstBlock = GifScreenEnd + colorTableSize;
    if (firstBlock > bytes.size() || !bytes.sliced(firstBlock).startsWith(InkExtension))
        return std::nullopt;
    return firstBlock + qsizetype(InkExtension.size());
}

// Joins the sub-blocks up to the one of length zero and ignores whatever follows it. Bytes that
// end before that one are damaged ink.
QByteArray JoinSubBlocks(QByteArrayView bytes)
{
    QByteArray joined;
    while (true) {
        Require(!bytes.isEmpty());
        // Without the cast, lengths above 127 could come out negative where char is signed.
        const qsizetype size = uchar(bytes.front());
        if (size == 0)
            return joined;
        Require(size < bytes.size());
        joined.append(bytes.sliced(1, size));
        bytes = bytes.sliced(1 + size);
    }
}

} // namespace

QByteArray InkStream::Write(const InkSnapshot& ink)
{
    const QByteArray payload = Pack(WriteBody(ink));
    QByteArray stream;
    stream.append(QByteArrayView(GifHead)).append(QByteArrayView(InkExtension));
    // A length has to fit one byte, so a payload of 600 bytes goes out as blocks of 255, 255 and
    // 90. The zero appended after the loop ends the chain for JoinSubBlocks.
    for (qsizetype at = 0; at < payload.size(); at += MaxSubBlock) {
        const qsizetype size = std::min(MaxSubBlock, payload.size() - at);
        stream.append(char(size)).append(payload.data() + at, size);
    }
    return stream.append('\0').append(QByteArrayView(GifTail));
}

std::optional<InkSnapshot> InkStream::Read(QByteArrayView bytes)
{
    const std::optional<qsizetype> start = FindInk(bytes);
    if (!start)
        return std::nullopt;
    return ReadBody(Unpack(JoinSubBlocks(bytes.sliced(*start))));
}

InkSnapshot InkStream::ReadExpected(QByteArrayView bytes)
{
    std::optional<InkSnapshot> ink = Read(bytes);
    if (!ink)
        throw Error("The ink is damaged, or in a form that Pavilune does not know.");
    return std::move(*ink);
}

} // namespace pavilune
