// Whatever the bytes, decoding a picture smaller than it is either fails with an Error or gives exactly the size
// asked for, and so does reading what is whole of a damaged one.
#include "platform/error.h"
#include "platform/imaging/imaging.h"

#include <QGuiApplication>
#include <QImage>
#include <QtEndian>

#include <zlib.h>

#include <cstdlib>

using namespace pavilune;

namespace {

/// Decoding a picture as large as MaxPixels would only slow the search down.
constexpr qint64 MostPixels = 512 * 512;
constexpr QSize Limit(7, 5);

QByteArray Chunk(const QByteArray& type, const QByteArray& data)
{
    QByteArray chunk(4, '\0');
    qToBigEndian<quint32>(quint32(data.size()), chunk.data());
    chunk += type + data + QByteArray(4, '\0');
    const QByteArray checked = type + data;
    qToBigEndian<quint32>(quint32(crc32(0, reinterpret_cast<const Bytef*>(checked.constData()), uInt(checked.size()))),
                          chunk.data() + chunk.size() - 4);
    return chunk;
}

/// A sound PNG header of a small picture, which the first bytes choose, over rows from the rest: the checksums would
/// stop nearly every mutation of a whole file. The fifth byte may cut it short.
QByteArray Wrapped(const QByteArray& body)
{
    static constexpr char ColorTypes[]{0, 2, 3, 4, 6};
    static constexpr char Depths[]{1, 2, 4, 8, 16};
    QByteArray header(13, '\0');
    qToBigEndian<quint32>(1 + uchar(body[0]) % 64, header.data());
    qToBigEndian<quint32>(1 + uchar(body[1]) % 64, header.data() + 4);
    header[8] = Depths[uchar(body[2]) % std::size(Depths)];
    header[9] = ColorTypes[uchar(body[2]) / std::size(Depths) % std::size(ColorTypes)];
    header[12] = char(uchar(body[3]) % 2);
    QByteArray png = QByteArray("\x89PNG\r\n\x1A\n") + Chunk("IHDR", header);
    if (header[9] == 3)
        png += Chunk("PLTE", QByteArray(3 * 256, '\x7F'));
    png += Chunk("IDAT", qCompress(body.sliced(5)).sliced(4)) + Chunk("IEND", {});
    const int cut = uchar(body[4]);
    return cut < 128 ? png : png.first(png.size() * (cut - 128) / 128);
}

QSize Fitted(QSize size)
{
    return size.boundedTo(Limit) == size ? size : size.scaled(Limit, Qt::KeepAspectRatio).expandedTo({1, 1});
}

void Try(const QByteArray& bytes)
{
    QSize size;
    try {
        size = Imaging::SizeOf(bytes);
    } catch (const Error&) {
        return;
    }
    if (qint64(size.width()) * size.height() > MostPixels)
        return;
    try {
        if (Imaging::Decode(bytes, {}, Limit).size() != Fitted(size))
            std::abort();
    } catch (const Error&) { // NOLINT(bugprone-empty-catch): the right answer to a damaged picture
    }
    if (const QImage rows = Imaging::DecodeWholeRows(bytes, Limit); !rows.isNull() && rows.size() != Fitted(size))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "*=false");
    // Never destroyed: at exit, Qt's own statics would be gone before it.
    [[maybe_unused]] static const auto* volatile application = new QGuiApplication(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    Try(bytes);
    if (size > 5)
        Try(Wrapped(bytes));
    return 0;
}
