/*
 * Paints a button as a small sheet with the open note's page proportions and paper colour, the
 * design on it and the name below. Refresh brings the check mark up to date and asks for a
 * repaint; the picture of the design is kept between paintings and made anew only when its pixel
 * size or the paper colour has changed.
 */
#include "editor/controls/paper/paper_tile.h"

#include "base/color_helper.h"
#include "base/paper_data_type.h"
#include "platform/ui/metrics.h"
#include "platform/ui/theme.h"
#include "services/dictionary.h"
#include "setting/settings_current.h"
#include "storage/papers/papers.h"

#include <QPainter>

namespace pavilune::editor {

namespace {

constexpr int Inset = 6;
constexpr int CaptionHeight = 22;
/// A whole page is drawn larger and scaled down, or its lines would run together.
constexpr int Oversampling = 2;
constexpr double CornerRadius = 3;
constexpr int GlyphAlpha = 170;

QString NameOf(const Papers::Paper* paper)
{
    if (!paper)
        return Dictionary::GetString("PaperCustom");
    return paper->englishOnly ? paper->name : Dictionary::GetString(paper->name);
}

} // namespace

PaperTile::PaperTile(const Papers::Paper* paper) : PaintedButton(NameOf(paper)), _paper(paper) {}

QString PaperTile::PaperName() const
{
    return _paper ? Papers::AssetName(*_paper, SettingsCurrent::Paper().landscape) : CustomPaperName;
}

void PaperTile::Refresh()
{
    const QString& current = SettingsCurrent::Paper().paperName;
    // Designs are compared by what Find gives and not by name, because the name differs with the
    // orientation. The custom paper has no entry to compare, so it goes by its name.
    setChecked(_paper ? Papers::Find(current) == _paper : current == CustomPaperName);
    update();
}

void PaperTile::PaintFace(QPainter& painter)
{
    const QRect sheet = SheetRect();
    painter.setPen(Qt::NoPen);
    painter.setBrush(SettingsCurrent::Paper().backgroundColor);
    painter.drawRoundedRect(sheet, CornerRadius, CornerRadius);
    PaintDesign(painter, sheet);

    painter.setPen(isChecked() ? QPen(Theme::Colors().accent, 2) : QPen(Theme::Colors().outline));
    // A pen's line is centred on its path, so the path lies half a pixel inwards to keep a line of
    // one pixel within the sheet.
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(sheet) - QMarginsF(0.5, 0.5, 0.5, 0.5), CornerRadius, CornerRadius);
    PaintCaption(painter, {0, height() - CaptionHeight + Metrics::Gap, width(), CaptionHeight});
}

QRect PaperTile::SheetRect() const
{
    // A tile of 84 by 80 leaves room for 72 by 52, in which a page twice as high as wide becomes
    // 26 by 52. A sheet lower than the room is moved down to its bottom edge, next to the caption.
    const QRect room = rect().adjusted(Inset, Inset, -Inset, -CaptionHeight);
    QRect sheet(QPoint(), SettingsCurrent::PageSize().scaled(room.size(), Qt::KeepAspectRatio).toSize());
    sheet.moveCenter(room.center());
    sheet.moveBottom(room.bottom());
    return sheet;
}

void PaperTile::PaintDesign(QPainter& painter, const QRect& sheet)
{
    const QColor color = SettingsCurrent::Paper().backgroundColor;
    if (!_paper) {
        QColor ink = ColorHelper::IsDark(color) ? Qt::white : Qt::black;
        ink.setAlpha(GlyphAlpha);
        QRect glyph(0, 0, Metrics::Icon, Metrics::Icon);
        glyph.moveCenter(sheet.center());
        GlyphIcon(Glyph::Picture, ink).paint(&painter, glyph);
        return;
    }
    // In device pixels: at a ratio of 2, a sheet of 26 by 52 needs 52 by 104, or 104 by 208 when
    // the paper is drawn as a whole page.
    const QSize pixels = sheet.size() * (_paper->rectangular ? Oversampling : 1) * devicePixelRatioF();
    if (_thumbnail.size() != pixels || _thumbnailColor != color) {
        _thumbnail = Papers::Thumbnail(*_paper, pixels, color);
        _thumbnailColor = color;
    }
    painter.drawImage(sheet, _thumbnail);
}

} // namespace pavilune::editor
