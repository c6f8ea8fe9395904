#include "rendering/drawing_device.h"

#include "platform/error.h"
#include "rendering/drawing_session.h"
#include "rendering/page_snapshot.h"

#include <QPainter>

namespace pavilune {
namespace {

/// Every pixel that the crop touches, so that no row or column of content is cut off where it ends in a fraction, and
/// at least one, so that content that lies beside the page is saved all the same. A page ends at its last whole pixel.
QRect PixelsOf(const QRectF& crop, QSizeF pageSize)
{
    const QRect page(0, 0, static_cast<int>(pageSize.width()), static_cast<int>(pageSize.height()));
    const QRectF inside = crop & QRectF({}, pageSize);
    const QRect pixels = inside.isEmpty() ? QRect() : inside.toAlignedRect() & page;
    const QPoint origin =
        pixels.isEmpty() ? QPoint(static_cast<int>(inside.x()), static_cast<int>(inside.y())) : pixels.topLeft();
    return {origin, pixels.size().expandedTo({1, 1})};
}

QImage Render(const PageSnapshot& page, DrawingSession::Road road)
{
    const QRect pixels = PixelsOf(page.crop, page.pageSize);
    QImage target(pixels.size(), QImage::Format_ARGB32_Premultiplied);
    if (target.isNull())
        throw Error("There is not enough memory to draw the page.");
    target.fill(Qt::transparent);
    {
        QPainter painter(&target);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(-pixels.topLeft());
        DrawingSession(painter, page).Draw(road);
    }
    target.convertTo(QImage::Format_ARGB32);
    return target;
}

} // namespace

QImage DrawingDevice::SoftwareBitmapFromEntities() const
{
    return Render(_page, DrawingSession::Road::FromEntities);
}

QImage DrawingDevice::SoftwareBitmapFromGrid() const
{
    return Render(_page, DrawingSession::Road::AsShown);
}

QPoint DrawingDevice::Origin() const
{
    return PixelsOf(_page.crop, _page.pageSize).topLeft();
}

} // namespace pavilune
