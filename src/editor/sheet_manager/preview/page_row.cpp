/*
 * Derives the rectangles of a row's parts from the rectangle of the row, so that the list can lay
 * out, hit-test and paint with the same numbers. Paint draws the picture first, then the ring, the
 * check and the number. PaintPicture also works alone, for the page that is carried in a drag.
 * Finished sheets, shadow included, are kept in QPixmapCache, so that scrolling mostly copies
 * pixmaps and does not scale images again.
 */
#include "editor/sheet_manager/preview/page_row.h"

#include "editor/sheet_manager/preview/page_images.h"
#include "platform/ui/glyph.h"
#include "platform/ui/metrics.h"
#include "platform/ui/theme.h"
#include "setting/settings_current.h"

#include <QPainter>
#include <QPixmapCache>

namespace pavilune::editor {
namespace {

constexpr int Above = Metrics::Padding;
constexpr int CaptionHeight = 30;
constexpr int CornerRadius = 4;
constexpr int ShadowReach = 6;
constexpr int RingWidth = 2;
constexpr int RingDistance = 3;
constexpr int CheckSide = 24;

/// A square picture fills the page; any other shows whole.
QRectF Stretched(QSize picture, const QRectF& page)
{
    // On a page of 150 by 212, a square picture grows to 212 by 212 and hangs over by 31 at the
    // left and right, while one of 400 by 200 shrinks to 150 by 75.
    const auto mode = picture.width() == picture.height() ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio;
    QRectF rect({}, QSizeF(picture).scaled(page.size(), mode));
    rect.moveCenter(page.center());
    return rect;
}

/// With its shadow, which reaches ShadowReach beyond it on every side.
QPixmap DrawSheet(const QImage& image, QSize size, qreal density)
{
    // Counted in device pixels, to stay sharp on a dense screen: 150 by 212 at a density of 2
    // makes a face of 300 by 424.
    QImage face(size * density, QImage::Format_RGB32);
    face.fill(SettingsCurrent::Paper().backgroundColor);
    if (!image.isNull()) {
        // Scaled beforehand, since the painter would skip pixels and break up thin ink.
        const QRect target = Stretched(image.size(), face.rect()).toRect();
        QPainter(&face).drawImage(target, image.scaled(target.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    QBrush brush(face);
    // The face is in device pixels and the painter works in logical ones. Without this the brush
    // would show the picture enlarged by the density.
    brush.setTransform(QTransform::fromScale(1 / density, 1 / density));

    QPixmap sheet(size.grownBy(QMargins() + ShadowReach) * density);
    sheet.setDevicePixelRatio(density);
    sheet.fill(Qt::transparent);
    QPainter painter(&sheet);
    painter.translate(ShadowReach, ShadowReach);
    const QRectF rect({}, size);
    Theme::PaintShadow(painter, rect, CornerRadius, ShadowReach);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Theme::Colors().border);
    painter.setBrush(brush);
    // Half a unit inward, the thin border lies wholly within the page's edge.
    painter.drawRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), CornerRadius, CornerRadius);
    return sheet;
}

void PaintIcon(QPainter& painter, const QIcon& icon, const QRect& around, int side)
{
    QRect rect(0, 0, side, side);
    rect.moveCenter(around.center());
    icon.paint(&painter, rect);
}

void PaintCheck(QPainter& painter, const QRect& picture, bool checked)
{
    const Theme::Palette& colors = Theme::Colors();
    QRect circle(0, 0, CheckSide, CheckSide);
    circle.moveTopRight(picture.topRight() + QPoint(-Metrics::Spacing, Metrics::Spacing));
    painter.setPen(QPen(checked ? colors.accent : colors.mutedText, 1.5));
    painter.setBrush(checked ? colors.accent : colors.surface);
    painter.drawEllipse(circle);
    if (checked)
        PaintIcon(painter, GlyphIcon(Glyph::Check, colors.onAccent), circle, CheckSide - Metrics::Gap);
}

} // namespace

QSize PageRow::PictureSize()
{
    const QSizeF page = SettingsCurrent::PageSize();
    // The fraction is dropped: a page of 210 by 297 gives 150 by 212.
    return {PictureWidth, static_cast<int>(page.height() * PictureWidth / page.width())};
}

int PageRow::Height()
{
    return Above + PictureSize().height() + CaptionHeight;
}

QRect PageRow::PictureRect(const QRect& row)
{
    return {QPoint(row.left() + (row.width() - PictureWidth) / 2, row.top() + Above), PictureSize()};
}

QRect PageRow::MenuButtonRect(const QRect& row)
{
    QRect button(0, 0, Metrics::Target, Metrics::Target);
    button.moveBottomRight({PictureRect(row).right() + Metrics::Padding, row.bottom()});
    return button;
}

void PageRow::Paint(QPainter& painter, const QRect& row, const PageImage& page, int number, Mark mark) const
{
    const Theme::Palette& colors = Theme::Colors();
    const QRect picture = PictureRect(row);
    const bool stressed = mark == Mark::Current || mark == Mark::Checked;
    PaintPicture(painter, picture, page);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (stressed) {
        painter.setPen(QPen(colors.accent, RingWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(picture + (QMargins() + RingDistance), CornerRadius + RingDistance,
                                CornerRadius + RingDistance);
    }
    if (mark == Mark::Checked || mark == Mark::Unchecked)
        PaintCheck(painter, picture, stressed);

    // bottom() is the last pixel inside a QRect, so the 1 steps just past the picture.
    const QRect caption(QPoint(picture.left(), picture.bottom() + 1 + Metrics::Gap),
                        QPoint(picture.right(), row.bottom()));
    QFont font = painter.font();
    font.setWeight(stressed ? QFont::DemiBold : QFont::Normal);
    painter.setFont(font);
    painter.setPen(stressed ? colors.accent : colors.mutedText);
    painter.drawText(caption, Qt::AlignCenter, QString::number(number));
    if (mark == Mark::Current) {
        const QRect button = MenuButtonRect(row);
        // Centred on the caption's height and not on the button's, which keeps the icon in line
        // with the number.
        PaintIcon(painter, GlyphIcon(Glyph::More, colors.mutedText),
                  {button.left(), caption.top(), button.width(), caption.height()}, Metrics::Icon);
    }
    painter.restore();
}

void PageRow::PaintPicture(QPainter& painter, const QRect& rect, const PageImage& page) const
{
    const QImage& image = page.image.isNull() ? _paper : page.image;
    const qreal density = painter.device()->devicePixelRatio();
    // Whatever changes the look of a sheet must be in the key, or an old one would be shown. An
    // image gets another cacheKey() when its pixels change. Pages without a picture share the
    // paper's entry.
    const QString key = QString("page %1 %2 %3 %4 %5 %6")
                            .arg(image.cacheKey())
                            .arg(rect.width())
                            .arg(rect.height())
                            .arg(density)
                            .arg(SettingsCurrent::Paper().backgroundColor.rgba())
                            .arg(Theme::IsDark());
    QPixmap sheet;
    if (!QPixmapCache::find(key, &sheet)) {
        sheet = DrawSheet(image, rect.size(), density);
        QPixmapCache::insert(key, sheet);
    }
    // The pixmap begins with the shadow, so it goes up and left by that much for the page itself
    // to land on the rectangle.
    painter.drawPixmap(rect.topLeft() - QPoint(ShadowReach, ShadowReach), sheet);
}

} // namespace pavilune::editor
