// Reads the fields of one chunk's payload in order, as Writer wrote them. It only looks at the bytes, which must
// outlive it. Every read throws Error when the payload is too short for it.
#pragma once

#include <QByteArrayView>
#include <QPolygonF>
#include <QRectF>
#include <QString>

namespace pavilune {

struct PenAttributes;

class Reader {
public:
    explicit Reader(QByteArrayView payload) : _rest(payload) {}

    int Bytes2Int();
    bool Byte2Bool();
    QPointF Bytes2Point();
    /// A count, and that many points.
    QPolygonF Bytes2Points();
    /// Also throws for a negative width or height.
    QRectF Bytes2Rect();
    /// Colour and size; the rest keeps its defaults.
    PenAttributes Bytes2Pen();
    /// A count, and that many bytes of UTF-8.
    QString Byte2Text();
    /// All that is left, as UTF-8.
    QString Bytes2String();

    QByteArrayView Take(qint64 count);
    QByteArrayView TakeRest();

    /// A whole field of any length as an int: signed when it has two or four bytes, 0 when it has none.
    static int Bytes2Int(QByteArrayView field);

private:
    QByteArrayView _rest;
};

} // namespace pavilune
