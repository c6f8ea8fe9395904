// Builds the bytes of a page file: the fields of a payload, and the chunks around payloads. Integers are
// big-endian, and coordinates lose their fractions. A writer serves one build, on any thread.
#pragma once

#include <QByteArray>
#include <QPoint>
#include <QPolygonF>
#include <QRectF>
#include <QString>

#include <utility>

namespace pavilune {

struct PenAttributes;

class Writer {
public:
    /// What a file keeps of a number.
    static int Truncated(double value);

    explicit Writer(QByteArray buffer = {}) : _buffer(std::move(buffer)) {}

    const QByteArray& Buffer() const { return _buffer; }

    Writer& Concat(QByteArrayView bytes);
    Writer& Concat(int value);
    /// As an int, cut toward zero.
    Writer& Concat(double value);
    Writer& Concat(QPointF point);
    /// With their count in front.
    Writer& Concat(const QPolygonF& points);
    Writer& Concat(const QRectF& rect);
    /// Its colour and size.
    Writer& Concat(const PenAttributes& pen);
    /// As ASCII, with "?" for every other character.
    Writer& ConcatText(const QString& text);
    /// The same with the count of characters in front.
    Writer& ConcatCountedText(const QString& text);

    /// `type` is four letters.
    Writer& AppendChunk(QByteArrayView type, QByteArrayView data);
    Writer& AppendIntChunk(QByteArrayView type, int value);
    Writer& AppendBoolChunk(QByteArrayView type, bool value);
    Writer& AppendTextChunk(QByteArrayView type, const QString& text);

    /// Turns everything written so far into the data of one chunk.
    Writer& CloseChunk(QByteArrayView type);

    /// Replaces the file at `path` by the buffer, unless that is empty. It waits for the disk, so it is for workers.
    /// A failure is logged and thrown, as FileError where the disk is the cause; the old file stays.
    void ToStorageFile(const QString& path) const;

private:
    QByteArray _buffer;
};

/// A whole page file: the encoded picture `png`, with the format version and then `chunks` before its closing chunk.
/// A picture that is only a part of the page says where it lies by the offset chunk of the PNG standard, which comes
/// right after its header. A page needs that when it has to fall back on its picture.
QByteArray AssemblePageFile(QByteArrayView png, QByteArrayView chunks, QPoint origin = {});

} // namespace pavilune
