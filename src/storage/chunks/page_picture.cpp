#include "storage/chunks/page_picture.h"

#include "platform/error.h"
#include "platform/files/storage_item.h"
#include "platform/imaging/imaging.h"
#include "storage/chunks/chunk_scan.h"
#include "storage/chunks/paper_chunks.h"
#include "storage/chunks/reader.h"

#include <QPainter>

namespace pavilune {
namespace {

/// As it looks on a white screen.
QColor OverWhite(const QColor& color)
{
    const double alpha = color.alphaF();
    const auto over = [alpha](double channel) { return channel * alpha + 1 - alpha; };
    return QColor::fromRgbF(float(over(color.redF())), float(over(color.greenF())), float(over(color.blueF())));
}

/// Where the picture's first pixel lies on the page. Empty unless the bytes are a page of ours.
std::optional<QPoint> OriginOnPage(QByteArrayView bytes)
{
    if (!HasPngHeader(bytes))
        return std::nullopt;
    bool isOurs = false;
    QPoint origin;
    for (const Chunk& chunk : ScanChunks(bytes).chunks) {
        if (chunk.type == ChunkType::Version)
            isOurs = true;
        else if (chunk.type == ChunkType::Offset)
            origin = ReadPictureOrigin(chunk.data).value_or(origin);
    }
    return isOurs ? std::optional(origin) : std::nullopt;
}

/// Composes the page only where the picture leaves some of the paper to be seen.
QImage Draw(const QByteArray& bytes, const QString& name, const PagePicture& page, QSize limit)
{
    if (page.CoversPage()) {
        if (QImage picture = DecodePagePicture(bytes, name, limit); !picture.hasAlphaChannel())
            return picture;
    }
    const QSizeF pageSize =
        limit.isValid() ? page.pageSize.boundedTo(page.pageSize.scaled(limit, Qt::KeepAspectRatio)) : page.pageSize;
    QImage whole(pageSize.toSize().expandedTo({1, 1}), QImage::Format_RGB32);
    const QSize drawn = page.PlaceIn(whole.rect()).size().toSize().expandedTo({1, 1});
    QPainter painter(&whole);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    page.Paint(painter, whole.rect(), DecodePagePicture(bytes, name, drawn));
    return whole;
}

} // namespace

PagePicture PagePicture::Of(const QByteArray& bytes, const PaperSettings& paper, const QString& name)
{
    PagePicture picture{.pictureSize = PagePictureSize(bytes, name),
                        .pageSize = paper.PageSize(),
                        .paper = OverWhite(paper.backgroundColor)};
    if (const std::optional<QPoint> origin = OriginOnPage(bytes)) {
        picture.place = QRectF(*origin, picture.pictureSize);
    } else {
        picture.plain = true;
        picture.place.setSize(QSizeF(picture.pictureSize).scaled(picture.pageSize, Qt::KeepAspectRatio));
        picture.place.moveCenter(QRectF({}, picture.pageSize).center());
    }
    return picture;
}

bool PagePicture::CoversPage() const
{
    // A page's picture has whole pixels, and the page may not.
    return (place + QMarginsF(1, 1, 1, 1)).contains(QRectF({}, pageSize));
}

QRectF PagePicture::PlaceIn(const QRectF& page) const
{
    const double x = page.width() / pageSize.width();
    const double y = page.height() / pageSize.height();
    return {page.left() + place.left() * x, page.top() + place.top() * y, place.width() * x, place.height() * y};
}

void PagePicture::Paint(QPainter& painter, const QRectF& page, const QImage& picture) const
{
    painter.fillRect(page, paper);
    painter.drawImage(PlaceIn(page), picture);
}

QSize PagePictureSize(const QByteArray& bytes, const QString& name)
{
    try {
        return Imaging::SizeOf(bytes, name);
    } catch (const Error&) {
        if (const std::optional<QSize> size = Imaging::PngHeaderSize(bytes))
            return *size;
        throw;
    }
}

QImage DecodePagePicture(const QByteArray& bytes, const QString& name, QSize limit)
{
    try {
        return Imaging::Decode(bytes, name, limit);
    } catch (const Error&) {
        if (QImage rows = Imaging::DecodeWholeRows(bytes, limit); !rows.isNull())
            return rows;
        if (!HasPngHeader(bytes))
            throw;
    }
    // Cut before its first whole row, it shows nothing, and its page the paper, as in the editor. It is as large as
    // the picture decoded would be, since that is what the caller places.
    const QSize size = PagePictureSize(bytes, name);
    const bool fits = !limit.isValid() || size.boundedTo(limit) == size;
    QImage nothing(fits ? size : size.scaled(limit, Qt::KeepAspectRatio).expandedTo({1, 1}),
                   QImage::Format_ARGB32_Premultiplied);
    if (nothing.isNull())
        throw Error("There is not enough memory to show the picture.");
    nothing.fill(Qt::transparent);
    return nothing;
}

std::optional<QPoint> ReadPictureOrigin(QByteArrayView offset)
{
    // A picture may come from any program, and give its place in another unit.
    constexpr QByteArrayView InPixels("\0", 1);
    if (offset.size() != 9 || !offset.endsWith(InPixels))
        return std::nullopt;
    Reader reader(offset);
    const int x = reader.Bytes2Int();
    return QPoint(x, reader.Bytes2Int());
}

QImage DrawWholePage(const QString& path, QSize limit)
{
    const StorageFile file(path);
    const QByteArray bytes = file.ReadAll();
    PageInfo info;
    if (file.FileType() != PageFileType || !HasPngHeader(bytes) || !PaperChunks::ReadPageInfoChunks(bytes, info))
        return Imaging::Decode(bytes, file.Name(), limit);
    return Draw(bytes, file.Name(), PagePicture::Of(bytes, info.paper, file.Name()), limit);
}

QImage DrawPageOn(const QString& path, const PaperSettings& paper, QSize limit)
{
    const StorageFile file(path);
    const QByteArray bytes = file.ReadAll();
    return Draw(bytes, file.Name(), PagePicture::Of(bytes, paper, file.Name()), limit);
}

} // namespace pavilune
