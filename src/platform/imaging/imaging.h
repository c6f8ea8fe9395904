// Reads and writes pictures. PNG, JPEG, GIF and BMP are told apart by content, never by file name, and come out
// upright, as their orientation tag says. Everything here is safe on a worker, and throws Error with a message that
// names the file when it is unreadable, no picture, or too large.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

#include <optional>

namespace pavilune::Imaging {

/// Larger pictures are refused before any memory is taken for them.
inline constexpr qint64 MaxPixels = 128'000'000;

/// `name` is for the message of a failure. A picture larger than a valid `limit` is scaled down to fit into it, and
/// then a PNG or a JPEG takes no more memory than the smaller picture, however large it is.
QImage Decode(const QByteArray& bytes, const QString& name = {}, QSize limit = {});
QImage DecodeFile(const QString& path, QSize limit = {});
/// For showing, at the size that a valid `limit` allows as Decode does: in one of the two forms that are painted
/// without conversion, and of a PNG that is damaged in its picture data, the rows before the damage. Null when nothing
/// of it can be shown, and then `failure`, if given, says why.
QImage DecodeShown(const QByteArray& bytes, QSize limit, QString* failure = nullptr);
/// Throws as Decode does when the picture can't be shown, and keeps no more of it than one row.
void CheckDecodes(const QByteArray& bytes, const QString& name = {});

/// A level is the number of times that a picture of `size` is halved. This is the highest that still fills `shown`
/// pixels, so that a picture costs the memory of what is shown, whatever its file claims.
int LevelFor(QSize size, QSizeF shown);
QSize Halved(QSize size, int level);

/// Where a picture that can't be shown lies, wherever that is.
inline constexpr QColor UnshownColor(128, 128, 128, 64);

/// The size that decoding would give, from the header alone.
QSize SizeOf(const QByteArray& bytes, const QString& name = {});
QSize SizeOfFile(const QString& path);

/// The size in the header of a PNG, if that is whole and within MaxPixels. Qt reads on to the picture data for it,
/// which a PNG cut right after its header lacks.
std::optional<QSize> PngHeaderSize(QByteArrayView bytes);

/// A PNG without whatever follows its picture data, such as the chunks of a page. Other bytes stay as they are.
QByteArray WithoutPrivateChunks(const QByteArray& bytes);

/// For a PNG that is cut short or damaged in its picture data: the rows before the damage, and transparency after
/// them, scaled down like Decode. Null when there are none, or for a form of PNG that is neither 8-bit grey, RGB nor
/// RGBA, or interlaced.
QImage DecodeWholeRows(const QByteArray& bytes, QSize limit = {});

/// An 8-bit, unfiltered PNG of 96 dots per inch: RGB when every pixel is opaque, otherwise RGBA.
QByteArray EncodePng(const QImage& image);

} // namespace pavilune::Imaging
