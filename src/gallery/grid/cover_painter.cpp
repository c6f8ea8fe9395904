/*
 * Builds covers in layers: a blank sheet with its shadow and outline, then the picture, cut to the
 * same rounded shape. PaintFolder slips such a sheet between the back of a folder and its front.
 * Blank sheets go to the application's QPixmapCache, where covers of equal size share them, while
 * finished pictures go to the painter's own cache. Both are made in device pixels, to stay sharp
 * on a scaled display.
 */
#include "gallery/grid/cover_painter.h"

#include "platform/ui/theme.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>

#include <algorithm>
#include <cmath>

namespace pavilune::gallery {
namespace {

constexpr qreal SheetRadius = 4;
constexpr int ShadowReach = 6;
/// Height to width. A first page that is a plain picture may have any shape, and a mere strip gets paper round it.
constexpr double FlattestSheet = 0.55;
constexpr double TallestSheet = 1.7;

QRect SheetRect(const QRect& box, const QImage& picture)
{
    if (picture.isNull())
        return box;
    // In a box of 160 by 200, a picture of 1000 by 3000 has its ratio of 3 cut to 1.7. That gives
    // a sheet of 118 by 200, placed 21 from the left of the box.
    const double ratio = std::clamp(double(picture.height()) / picture.width(), FlattestSheet, TallestSheet);
    const QSize size = QSizeF(1, ratio).scaled(box.size(), Qt::KeepAspectRatio).toSize();
    return {box.left() + (box.width() - size.width()) / 2, box.top() + (box.height() - size.height()) / 2, size.width(),
            size.height()};
}

/// With its outline and shadow, which reach ShadowReach beyond it on every side.
QPixmap BlankSheet(QSize size, qreal pixelRatio)
{
    // The theme belongs in the key, or a sheet drawn in light colours would turn up again in the
    // dark theme.
    const QString key =
        QString("sheet %1 %2 %3 %4").arg(size.width()).arg(size.height()).arg(pixelRatio).arg(Theme::IsDark());
    QPixmap blank;
    if (QPixmapCache::find(key, &blank))
        return blank;
    blank = QPixmap(size.grownBy(QMargins() + ShadowReach) * pixelRatio);
    blank.setDevicePixelRatio(pixelRatio);
    blank.fill(Qt::transparent);
    {
        const QRectF sheet(QPointF(ShadowReach, ShadowReach), size);
        QPainter painter(&blank);
        Theme::PaintShadow(painter, sheet, SheetRadius, ShadowReach);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Theme::Colors().border);
        painter.setBrush(Theme::Colors().surface);
        // The pen is centred half a unit outside the sheet, so the picture that later covers the
        // sheet leaves the outline visible.
        painter.drawRoundedRect(sheet.adjusted(-0.5, -0.5, 0.5, 0.5), SheetRadius, SheetRadius);
    }
    QPixmapCache::insert(key, blank);
    return blank;
}

/// The part of `box` between these fractions of its width and height.
QRectF Part(const QRectF& box, qreal left, qreal top, qreal right, qreal bottom)
{
    const auto at = [&box](qreal x, qreal y) { return box.topLeft() + QPointF(x * box.width(), y * box.height()); };
    return {at(left, top), at(right, bottom)};
}

/// The accent, thinned with white to that `strength`.
QColor AccentTint(float strength)
{
    const QColor accent = Theme::Colors().accent;
    const auto thin = [strength](float channel) { return std::lerp(1.0F, channel, strength); };
    return QColor::fromRgbF(thin(accent.redF()), thin(accent.greenF()), thin(accent.blueF()));
}

} // namespace

void CoverPainter::PaintSheet(QPainter& painter, const QRect& box, const QImage& picture)
{
    const QRect sheet = SheetRect(box, picture);
    const qreal pixelRatio = painter.device()->devicePixelRatioF();
    painter.drawPixmap(sheet.topLeft() - QPoint(ShadowReach, ShadowReach), BlankSheet(sheet.size(), pixelRatio));
    if (!picture.isNull())
        painter.drawPixmap(sheet, Sheet(picture, sheet.size(), pixelRatio));
}

void CoverPainter::PaintFolder(QPainter& painter, const QRect& box, const QImage& picture)
{
    const qreal radius = box.width() / 16.0;
    QPainterPath back;
    // The tab and the back overlap, and the default odd-even rule would leave a hole there.
    back.setFillRule(Qt::WindingFill);
    back.addRoundedRect(Part(box, 0, 0.16, 0.45, 0.5), radius, radius);
    back.addRoundedRect(Part(box, 0, 0.23, 1, 1), radius, radius);
    painter.fillPath(back, AccentTint(0.78));

    if (!picture.isNull()) {
        QRect room = Part(box, 0.12, 0.29, 0.88, 1).toRect();
        // Only the top of the sheet shows, so it may be taller than the folder.
        room.setHeight(room.width() * picture.height() / picture.width() + 1);
        painter.save();
        // The front is opaque and starts at 0.6, so it hides the edge where the sheet is cut off.
        painter.setClipRect(Part(box, 0, 0, 1, 0.9), Qt::IntersectClip);
        PaintSheet(painter, room, picture);
        painter.restore();
    }

    const QRectF front = Part(box, 0, picture.isNull() ? 0.34 : 0.6, 1, 1);
    QLinearGradient shade(front.topLeft(), front.bottomLeft());
    shade.setColorAt(0, AccentTint(0.42));
    shade.setColorAt(1, AccentTint(0.55));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawRoundedRect(front, radius, radius);
}

QPixmap CoverPainter::Sheet(const QImage& picture, QSize size, qreal pixelRatio)
{
    const QSize pixels = size * pixelRatio;
    // A picture has one entry. Another size or pixel ratio misses, and its result replaces the
    // entry below.
    if (const QPixmap* known = _sheets.object(picture.cacheKey()); known && known->size() == pixels)
        return *known;

    QImage page(pixels, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        // The extra pixel makes up for rounding in the sheet's size, which could leave a thin line
        // of paper at an edge.
        const QImage scaled = picture.scaled(pixels + QSize(1, 1), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        // Where the ratio limits leave paper bare, an opaque picture extends its corner colour
        // over it, and one with transparency lies on white.
        if (!picture.hasAlphaChannel())
            painter.fillRect(page.rect(), picture.pixelColor(0, 0));
        painter.drawImage((pixels.width() - scaled.width()) / 2, 0, scaled);
    }
    QPixmap sheet(pixels);
    sheet.fill(Qt::transparent);
    {
        QPainter painter(&sheet);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(page);
        painter.drawRoundedRect(sheet.rect(), SheetRadius * pixelRatio, SheetRadius * pixelRatio);
    }
    // The cache owns its copy and may drop it at once if it costs too much, so the local one is
    // returned. A sheet of 300 by 400 pixels costs 480,000 bytes.
    _sheets.insert(picture.cacheKey(), new QPixmap(sheet), page.sizeInBytes());
    return sheet;
}

} // namespace pavilune::gallery
