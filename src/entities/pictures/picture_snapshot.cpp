/*
 * Turns a picture chunk into a geometry with a shared picture source, and writes the two back as a
 * chunk. FromBuffer and ToBuffer go through the fields in the same order, so a change to one needs
 * its match in the other. Raw pixels become a PNG while they are read, so ToBuffer has only one
 * form to write.
 */
#include "entities/pictures/picture_snapshot.h"

#include "entities/pictures/draw_picture_session.h"
#include "platform/error.h"
#include "platform/imaging/imaging.h"
#include "storage/chunks/chunk_scan.h"
#include "storage/chunks/reader.h"
#include "storage/chunks/writer.h"

#include <QImage>

namespace pavilune {
namespace {

// A chunk's type is the letter of the picture's state, followed by the form of its data.
constexpr char Plain = 's';
constexpr char Cropped = 'n';
constexpr char Rotated = 'r';
constexpr QByteArrayView FileForm = "IMG";
constexpr QByteArrayView RawPixelForm = "IM2";

constexpr int BytesPerPixel = 4;

/// Width, height, and rows of blue, green, red and alpha from the top, of which the alpha is not used.
QByteArray RawPixelsToPng(Reader& reader)
{
    const int width = reader.Bytes2Int();
    const int height = reader.Bytes2Int();
    // The product of two ints may not fit an int: 100,000 by 100,000 is 10,000,000,000.
    const qint64 pixelCount = qint64{width} * height;
    // Both sides are checked as well as the product, since -2 by -3 would pass as 6 pixels.
    if (width < 1 || height < 1 || pixelCount > Imaging::MaxPixels)
        throw Error("The page file is damaged: a picture has an impossible size.");
    const QByteArray rows = reader.Take(pixelCount * BytesPerPixel).toByteArray();
    // The image borrows `rows` without a copy, so `rows` must live until the conversion below has
    // made pixels of its own.
    const QImage pixels(reinterpret_cast<const uchar*>(rows.constData()), width, height, QImage::Format_RGB32);
    return Imaging::EncodePng(pixels.convertToFormat(QImage::Format_RGB888));
}

} // namespace

bool PictureSnapshot::IsPictureChunk(QByteArrayView type)
{
    return (type.startsWith(Plain) || type.startsWith(Cropped) || type.startsWith(Rotated)) &&
           (type.endsWith(FileForm) || type.endsWith(RawPixelForm));
}

PictureSnapshot PictureSnapshot::FromBuffer(const Chunk& chunk)
{
    Reader reader(chunk.data);
    EntityGeometry geometry;
    geometry.SetBoundingRectangle(reader.Bytes2Rect());
    // A rotated chunk carries a crop window too, so only the plain state goes without.
    if (!chunk.type.startsWith(Plain))
        geometry.SetClipRectangle(reader.Bytes2Rect());
    if (chunk.type.startsWith(Rotated))
        geometry.rotateAngle = reader.Bytes2Int();
    if (chunk.type.endsWith(RawPixelForm))
        return {geometry, PictureSource::FromBytes(RawPixelsToPng(reader))};
    // The picture file runs to the end of the chunk, so all other fields must have been read by
    // now.
    return {geometry, PictureSource::FromBytes(reader.TakeRest())};
}

void PictureSnapshot::Paint(QPainter& painter) const
{
    DrawPictureSession session(painter);
    session.Draw(*this, _source->Decode(session.LevelFor(*this)));
}

QByteArray PictureSnapshot::ToBuffer() const
{
    const EntityGeometry& geometry = Geometry();
    // Rotation comes before cropping, because the rotated form stores the crop window as well.
    const char state = geometry.IsRotated() ? Rotated : (geometry.IsCropped() ? Cropped : Plain);
    Writer writer;
    writer.Concat(geometry.GetSourceRectangle());
    if (state != Plain)
        writer.Concat(geometry.clipRectangle);
    if (state == Rotated)
        writer.Concat(geometry.rotateAngle);
    return writer.Concat(_source->Bytes()).CloseChunk(FileForm.toByteArray().prepend(state)).Buffer();
}

} // namespace pavilune
