#include "entities/pictures/draw_picture_session.h"

#include "entities/pictures/picture_snapshot.h"
#include "platform/imaging/imaging.h"
#include "setting/settings_current.h"

#include <QPainter>

#include <cmath>

namespace pavilune {
namespace {

/// The pixels that show in `area` of the page when a picture of `size` is stretched over `source`.
QRectF GetPixelRect(const QRectF& area, const QRectF& source, QSize size)
{
    return QTransform::fromScale(size.width() / source.width(), size.height() / source.height())
        .mapRect(area.translated(-source.topLeft()));
}

} // namespace

int DrawPictureSession::LevelFor(const PictureSnapshot& picture) const
{
    const double scale = std::sqrt(std::abs(_painter.deviceTransform().determinant()));
    // A page file may claim a picture far larger than the page, which is never more than a part of it in view. It
    // gets no more pixels than a picture as large as the page.
    QSizeF size = picture.Geometry().GetSourceRectangle().size();
    const QSizeF page = SettingsCurrent::PageSize();
    if (const double area = size.width() * size.height(); area > page.width() * page.height())
        size *= std::sqrt(page.width() * page.height() / area);
    return picture.Source()->LevelFor(size * scale);
}

void DrawPictureSession::Draw(const PictureSnapshot& picture, const QImage& pixels)
{
    const EntityGeometry& geometry = picture.Geometry();
    const QRectF source = geometry.GetSourceRectangle();
    // A crop window may be dragged out beyond the picture.
    const QRectF visible = geometry.GetBoundingRectangle() & source;
    if (visible.isEmpty())
        return;

    _painter.save();
    _painter.setRenderHint(QPainter::SmoothPixmapTransform);
    _painter.setRenderHint(QPainter::Antialiasing, geometry.IsRotated() || _painter.transform().isRotating());
    _painter.setTransform(geometry.GetAbsoluteRotateTransform().Matrix(), true);
    if (pixels.isNull())
        _painter.fillRect(visible, Imaging::UnshownColor);
    else
        _painter.drawImage(visible, pixels, GetPixelRect(visible, source, pixels.size()));
    _painter.restore();
}

} // namespace pavilune
