/*
 * Works through a payload from front to back, with Take as the one place that checks the length
 * and moves on. The larger reads are made of smaller ones, so the order of the calls is the layout
 * of the bytes.
 */
#include "storage/chunks/reader.h"

#include "base/pen_attributes.h"
#include "platform/error.h"

#include <utility>

namespace pavilune {
namespace {

constexpr int IntSize = 4;
constexpr int PointSize = 2 * IntSize;

} // namespace

int Reader::Bytes2Int()
{
    return Bytes2Int(Take(IntSize));
}

bool Reader::Byte2Bool()
{
    return Take(1).front() != 0;
}

QPointF Reader::Bytes2Point()
{
    // Read in its own statement, since the order in which call arguments are evaluated isn't
    // fixed, and x comes first in the file.
    const int x = Bytes2Int();
    return QPointF(x, Bytes2Int());
}

QPolygonF Reader::Bytes2Points()
{
    // In 64 bits the product can't overflow. Take refuses a false or negative count before memory
    // is set aside for the points; a count of 3 takes 24 bytes.
    const qint64 count = Bytes2Int();
    Reader coordinates(Take(count * PointSize));
    QPolygonF points(count);
    for (QPointF& point : points)
        point = coordinates.Bytes2Point();
    return points;
}

QRectF Reader::Bytes2Rect()
{
    const QPointF corner = Bytes2Point();
    const QPointF size = Bytes2Point();
    if (size.x() < 0 || size.y() < 0)
        throw Error("The page file is damaged: it holds a negative size.");
    return {corner, QSizeF(size.x(), size.y())};
}

PenAttributes Reader::Bytes2Pen()
{
    const int red = Bytes2Int();
    const int green = Bytes2Int();
    const int blue = Bytes2Int();
    const int alpha = Bytes2Int();
    return {.color = QColor::fromRgba(qRgba(red, green, blue, alpha & 0xFF)), .size = Bytes2Int()};
}

QString Reader::Byte2Text()
{
    return QString::fromUtf8(Take(Bytes2Int()));
}

QString Reader::Bytes2String()
{
    return QString::fromUtf8(TakeRest());
}

QByteArrayView Reader::Take(qint64 count)
{
    if (count < 0 || count > _rest.size())
        throw Error("The page file is damaged: a part of it is shorter than it claims.");
    // With 10 bytes left, Take(4) returns the first 4 and keeps 6.
    return std::exchange(_rest, _rest.sliced(count)).first(count);
}

QByteArrayView Reader::TakeRest()
{
    return Take(_rest.size());
}

int Reader::Bytes2Int(QByteArrayView field)
{
    quint32 value = 0;
    for (const char byte : field)
        value = (value << 8) | static_cast<quint8>(byte);
    // The bytes FF FE give 65534, and as a signed field -2.
    return field.size() == 2 ? static_cast<qint16>(value) : static_cast<qint32>(value);
}

} // namespace pavilune
