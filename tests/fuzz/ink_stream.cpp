// Whatever the bytes, reading ink either fails with an Error or gives strokes that can be drawn, hit and stored.
#include "platform/ink/ink_stream.h"

#include "platform/error.h"
#include "platform/ink/ink_renderer.h"
#include "platform/ink/ink_stroke_container.h"

#include <QImage>
#include <QPainter>
#include <QtEndian>

#include <algorithm>
#include <cstdlib>

using namespace pavilune;

namespace {

constexpr qsizetype RecordSize = 101;
constexpr qsizetype PointSize = 12;

/// A sound stream around any body, since the checksum would stop nearly every mutation of a stream.
QByteArray Wrapped(const QByteArray& body)
{
    const QByteArray empty = InkStream::Write({});
    QByteArray stream = empty.first(empty.indexOf("PAVILUNEINK") + 11);
    QByteArray payload = '\1' + qCompress(body, 0);
    if (!body.isEmpty())
        qToLittleEndian(quint32(body.size()), payload.data() + 1);
    for (qsizetype at = 0; at < payload.size(); at += 255)
        stream += char(payload.mid(at, 255).size()) + payload.mid(at, 255);
    return stream + '\0';
}

/// A body of one stroke with the right counts, so that the values themselves are tried.
QByteArray OneStroke(QByteArray bytes)
{
    const qsizetype points = std::max<qsizetype>(bytes.size() - RecordSize, 0) / PointSize;
    bytes = bytes.leftJustified(RecordSize + points * PointSize, '\0', true);
    qToLittleEndian(quint32(points), bytes.data() + RecordSize - 4);
    return QByteArray("\1\0\0\0", 4) + bytes;
}

void Use(const InkSnapshot& ink)
{
    const InkSnapshot again = InkStream::ReadExpected(InkStream::Write(ink));
    if (!std::ranges::equal(ink, again, [](const auto& a, const auto& b) { return *a == *b; }))
        std::abort();

    QImage image(24, 24, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    InkRenderer::Draw(painter, ink);

    InkStrokeContainer container;
    container.Load(ink);
    container.SelectWithLine({-5, -5}, {20, 20});
    container.SelectWithPolyLine({{-50, -50}, {50, -50}, {0, 50}});
}

void Try(const QByteArray& stream)
{
    std::optional<InkSnapshot> ink;
    try {
        ink = InkStream::Read(stream);
    } catch (const Error&) {
        return;
    }
    if (ink)
        Use(*ink);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    Try(bytes);
    Try(Wrapped(bytes));
    Try(Wrapped(OneStroke(bytes)));
    return 0;
}
