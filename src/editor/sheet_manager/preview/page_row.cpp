#include "editor/sheet_manager/preview/page_row.h"

#include "editor/sheet_manager/preview/page_images.h"
#include "platform/ui/glyph.h"
#include "platform/ui/metrics.h"
#include "platform/ui/theme.h"
#include "setting/settings_current.h"

#include <QPainter>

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
    const auto mode = picture.width() == picture.height() ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio;
    QRectF rect({}, QSizeF(picture).scaled(page.size(), mode));
    rect.moveCenter(page.center());
    return rect;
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

    const QRect caption(QPoint(picture.left(), picture.bottom() + 1 + Metrics::Gap),
                        QPoint(picture.right(), row.bottom()));
    QFont font = painter.font();
    font.setWeight(stressed ? QFont::DemiBold : QFont::Normal);
    painter.setFont(font);
    painter.setPen(stressed ? colors.accent : colors.mutedText);
    painter.drawText(caption, Qt::AlignCenter, QString::number(number));
    if (mark == Mark::Current) {
        const QRect button = MenuButtonRect(row);
        PaintIcon(painter, GlyphIcon(Glyph::More, colors.mutedText),
                  {button.left(), caption.top(), button.width(), caption.height()}, Metrics::Icon);
    }
    painter.restore();
}

void PageRow::PaintPicture(QPainter& painter, const QRectF& rect, const PageImage& page) const
{
    painter.save();
    Theme::PaintShadow(painter, rect, CornerRadius, ShadowReach);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.setPen(Qt::NoPen);
    painter.setBrush(SettingsCurrent::Paper().backgroundColor);
    painter.drawRoundedRect(rect, CornerRadius, CornerRadius);

    if (const QImage& image = page.image.isNull() ? _paper : page.image; !image.isNull()) {
        // Scaled beforehand, since the painter would skip pixels and break up thin ink. As a brush, for the corners.
        const QRectF target = Stretched(image.size(), rect);
        const qreal density = painter.device()->devicePixelRatio();
        QBrush brush(image.scaled((target.size() * density).toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        brush.setTransform(
            QTransform::fromTranslate(qRound(target.x()), qRound(target.y())).scale(1 / density, 1 / density));
        painter.save();
        painter.setClipRect(target, Qt::IntersectClip);
        painter.setBrush(brush);
        painter.drawRoundedRect(rect, CornerRadius, CornerRadius);
        painter.restore();
    }
    painter.setPen(Theme::Colors().border);
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), CornerRadius, CornerRadius);
    painter.restore();
}

} // namespace pavilune::editor
