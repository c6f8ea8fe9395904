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
#include <vector>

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
    const QFileInfo info(file);
    if (info.isDir())
        throw FileError("read", file.fileName(), "It is a folder, not a file");
    if (!info.isFile())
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

/// The rows of compressed picture data, one at a time, as long as they are whole: the memory is one row's, whatever
/// the header claims.
class RowInflater {
public:
    /// `packed` must outlive it.
    explicit RowInflater(const QByteArray& packed) : _open(inflateInit(&_stream) == Z_OK)
    {
        _stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.constData()));
        _stream.avail_in = uInt(packed.size());
    }
    ~RowInflater()
    {
        if (_open)
            inflateEnd(&_stream);
    }
    Q_DISABLE_COPY_MOVE(RowInflater)

    /// False when the data ends or turns out to be damaged before `row` is full.
    bool Next(QByteArray& row)
    {
        _stream.next_out = reinterpret_cast<Bytef*>(row.data());
        _stream.avail_out = uInt(row.size());
        while (_open && _stream.avail_out > 0) {
            const uInt room = _stream.avail_out, left = _stream.avail_in;
            const int status = inflate(&_stream, Z_SYNC_FLUSH);
            const bool moved = _stream.avail_out != room || _stream.avail_in != left;
            if (_stream.avail_out > 0 && (status != Z_OK || !moved))
                return false;
        }
        return _open;
    }

private:
    z_stream _stream{};
    bool _open;
};

/// Makes a picture that comes row by row, in RGBA, as large as it is or smaller. Each pixel of a smaller one is the
/// mean of the pixels that it stands for, so that it holds one row of sums, never the picture at its full size. The
/// rows that never come are transparent.
class RowShrinker {
public:
    RowShrinker(QSize from, QSize to, bool opaque)
        : _from(from),
          _image(to, to == from ? QImage::Format_ARGB32
                                : (opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied)),
          _columnOf(from.width()),
          _columnWidth(to.width(), 0),
          _sums(qsizetype(to.width()) * 4, 0)
    {
        if (_image.isNull())
            throw Error("There is not enough memory to show the picture.");
        _image.fill(Qt::transparent);
        for (int x = 0; x < from.width(); ++x)
            ++_columnWidth[_columnOf[x] = int(qint64(x) * to.width() / from.width())];
    }

    QSize Size() const { return _image.size(); }

    void Add(const uchar* rgba)
    {
        if (_image.size() == _from) {
            auto* pixels = reinterpret_cast<QRgb*>(_image.scanLine(_rowsAdded++));
            for (int x = 0; x < _from.width(); ++x, rgba += 4)
                pixels[x] = qRgba(rgba[0], rgba[1], rgba[2], rgba[3]);
            return;
        }
        const int row = TargetRowOf(_rowsAdded++);
        if (row != _sumRow)
            Flush();
        _sumRow = row;
        ++_rowsSummed;
        for (int x = 0; x < _from.width(); ++x, rgba += 4) {
            quint64* sum = &_sums[qsizetype(_columnOf[x]) * 4];
            const uint alpha = rgba[3];
            sum[0] += rgba[0] * alpha;
            sum[1] += rgba[1] * alpha;
            sum[2] += rgba[2] * alpha;
            sum[3] += alpha;
        }
    }

    QImage Finish()
    {
        Flush();
        return std::move(_image);
    }

private:
    int TargetRowOf(int y) const { return int(qint64(y) * _image.height() / _from.height()); }

    void Flush()
    {
        if (_rowsSummed == 0)
            return;
        auto* pixels = reinterpret_cast<QRgb*>(_image.scanLine(_sumRow));
        for (int x = 0; x < _image.width(); ++x) {
            quint64* sum = &_sums[qsizetype(x) * 4];
            const quint64 count = quint64(_columnWidth[x]) * _rowsSummed;
            const auto mean = [count](quint64 total, quint64 unit) {
                return int((total + count * unit / 2) / (count * unit));
            };
            pixels[x] = qRgba(mean(sum[0], 255), mean(sum[1], 255), mean(sum[2], 255), mean(sum[3], 1));
            std::fill_n(sum, 4, 0);
        }
        _rowsSummed = 0;
    }

    QSize _from;
    QImage _image;
    std::vector<int> _columnOf;
    std::vector<int> _columnWidth;
    std::vector<quint64> _sums;
    int _rowsAdded = 0;
    int _sumRow = 0;
    int _rowsSummed = 0;
};

/// A picture of `size` made to fit into a valid `limit`.
QSize Fitted(QSize size, QSize limit)
{
    if (!limit.isValid() || size.boundedTo(limit) == size)
        return size;
    return size.scaled(limit, Qt::KeepAspectRatio).expandedTo({1, 1});
}

/// Decodes a PNG row by row, so that the memory is that of the picture made, however large the picture is. Of an
/// interlaced one, it takes only the rows of the last pass, every other row, so `to` may be no higher than they are.
/// Throws Error when it is damaged.
QImage DecodePngRows(const QByteArray& png, QSize to, const QString& name)
{
    constexpr int LastPass = 6;
    const std::unique_ptr<spng_ctx, void (*)(spng_ctx*)> decoder(spng_ctx_new(0), spng_ctx_free);
    spng_ihdr header{};
    spng_trns transparency{};
    if (!decoder || spng_set_png_buffer(decoder.get(), png.constData(), size_t(png.size())) != SPNG_OK ||
        spng_get_ihdr(decoder.get(), &header) != SPNG_OK ||
        spng_decode_image(decoder.get(), nullptr, 0, SPNG_FMT_RGBA8, SPNG_DECODE_PROGRESSIVE | SPNG_DECODE_TRNS) !=
            SPNG_OK)
        throw Refusal(name, "can't be opened: it is damaged.");
    const bool opaque =
        (header.color_type == SPNG_COLOR_TYPE_GRAYSCALE || header.color_type == SPNG_COLOR_TYPE_TRUECOLOR ||
         header.color_type == SPNG_COLOR_TYPE_INDEXED) &&
        spng_get_trns(decoder.get(), &transparency) != SPNG_OK;
    const bool interlaced = header.interlace_method != SPNG_INTERLACE_NONE;
    RowShrinker shrinker(QSize(int(header.width), int(header.height) / (interlaced ? 2 : 1)), to, opaque);
    std::vector<uchar> row(size_t(header.width) * 4);
    int status = SPNG_OK;
    spng_row_info info{};
    while (status == SPNG_OK && spng_get_row_info(decoder.get(), &info) == SPNG_OK) {
        status = spng_decode_row(decoder.get(), row.data(), row.size());
        if ((status == SPNG_OK || status == SPNG_EOI) && (!interlaced || info.pass == LastPass))
            shrinker.Add(row.data());
    }
    if (status != SPNG_EOI)
        throw Refusal(name, "can't be opened: it is damaged.");
    return shrinker.Finish();
}

/// The number of channels of the forms of PNG rows that are read when damaged.
std::optional<int> ChannelsOf(uchar colorType)
{
    switch (colorType) {
    case 0:
        return 1;
    case 2:
        return 3;
    case 6:
        return 4;
    default:
        return std::nullopt;
    }
}

/// The picture data of the IDAT chunks before the first whose check value is wrong, and of the one that the file ends
/// in as far as it goes. Past a wrong check value the data is not what was written, and would only show noise.
QByteArray PictureData(const QByteArray& png)
{
    QByteArray packed;
    WalkChunks(png, [&](qsizetype position, QByteArrayView type, qsizetype length) {
        const qsizetype data = position + ChunkHead;
        if (type != "IDAT")
            return true;
        if (data + length + 4 <= png.size()) {
            // A page's own chunks carry the complement, and a chunk is taken with either, as in any scan of ours.
            const auto covered = reinterpret_cast<const Bytef*>(png.constData() + position + 4);
            const auto check = quint32(crc32_z(0, covered, size_t(length) + 4));
            const auto stored = qFromBigEndian<quint32>(png.constData() + data + length);
            if (stored != check && stored != ~check)
                return false;
        }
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
    const QSize shown = reader.Turned(reader.size());
    const QSize fitted = Fitted(shown, limit);
    // Qt would decode a PNG at its full size before it scales it down.
    constexpr qsizetype InterlaceOffset = 28;
    const bool interlaced = buffer.data().size() > InterlaceOffset && buffer.data()[InterlaceOffset] != 0;
    if (fitted != shown && reader.format() == "png" && reader.transformation() == QImageIOHandler::TransformationNone &&
        (!interlaced || fitted.height() * 2 <= shown.height()))
        return DecodePngRows(buffer.data(), fitted, name);

    // A JPEG is decoded at the smaller size straight away, the others are scaled afterwards.
    if (fitted != shown)
        reader.setScaledSize(reader.Turned(fitted));
    QImage image = reader.read();
    if (image.isNull())
        throw Refusal(name, "can't be opened: it is damaged.");
    if (image.size() == fitted)
        return image;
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

QImage DecodeShown(const QByteArray& bytes, QSize limit, QString* failure)
{
    try {
        QImage image = Decode(bytes, {}, limit);
        image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
        return image;
    } catch (const Error& refusal) {
        if (failure)
            *failure = MessageOf(refusal);
    }
    // What is whole of a damaged picture is still the user's.
    QImage rows = DecodeWholeRows(bytes, limit.isValid() ? limit.expandedTo({1, 1}) : limit);
    rows.convertTo(QImage::Format_ARGB32_Premultiplied);
    return rows;
}

int LevelFor(QSize size, QSizeF shown)
{
    const auto fills = [needed = shown.expandedTo({1, 1})](QSize halved) {
        return halved.width() >= needed.width() && halved.height() >= needed.height();
    };
    int level = 0;
    while (fills(Halved(size, level + 1)))
        ++level;
    return level;
}

QSize Halved(QSize size, int level)
{
    return {size.width() >> level, size.height() >> level};
}

void CheckDecodes(const QByteArray& bytes, const QString& name)
{
    Decode(bytes, name, {1, 1});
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

std::optional<QSize> PngHeaderSize(QByteArrayView bytes)
{
    constexpr qsizetype HeaderEnd = 8 + 8 + 13;
    if (!bytes.startsWith(PngSignature) || bytes.size() < HeaderEnd || bytes.sliced(12, 4) != "IHDR")
        return std::nullopt;
    const QSize size(qFromBigEndian<qint32>(bytes.data() + 16), qFromBigEndian<qint32>(bytes.data() + 20));
    if (size.width() < 1 || size.height() < 1 || qint64(size.width()) * size.height() > MaxPixels)
        return std::nullopt;
    return size;
}

QImage DecodeWholeRows(const QByteArray& bytes, QSize limit)
{
    const std::optional<QSize> size = PngHeaderSize(bytes);
    if (!size)
        return {};
    const int width = size->width(), height = size->height();
    const auto depth = uchar(bytes[24]), colorType = uchar(bytes[25]), interlaced = uchar(bytes[28]);
    const std::optional<int> channels = ChannelsOf(colorType);
    if (depth != 8 || interlaced || !channels)
        return {};

    RowUnfilter rows(width, *channels);
    const QByteArray packed = PictureData(bytes);
    RowInflater inflater(packed);
    QByteArray filtered(rows.Stride(), Qt::Uninitialized);
    if (!inflater.Next(filtered))
        return {};
    RowShrinker shrinker({width, height}, Fitted({width, height}, limit), false);
    std::vector<uchar> rgba(size_t(width) * 4, 255);
    int y = 0;
    do {
        const QByteArray& row = rows.Next(filtered);
        for (int x = 0; x < width; ++x) {
            const auto* pixel = reinterpret_cast<const uchar*>(row.constData()) + qsizetype(x) * *channels;
            uchar* to = &rgba[size_t(x) * 4];
            if (*channels == 1)
                std::fill_n(to, 3, pixel[0]);
            else
                std::copy_n(pixel, *channels, to);
        }
        shrinker.Add(rgba.data());
    } while (++y < height && inflater.Next(filtered));
    return shrinker.Finish();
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
