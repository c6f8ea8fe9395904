/*
 * Turns the rows of the model into headings or note cells. The grid calls Arrange before each
 * layout, and the size and row width stored there then serve sizeHint, painting and, through
 * Parts, the grid's hit tests, so that clicks land on what is drawn. Painting reads the selected
 * flag from the note itself, as the view's own selection is switched off.
 */
#include "gallery/grid/note_delegate.h"

#include "platform/ui/glyph.h"
#include "platform/ui/metrics.h"
#include "platform/ui/theme.h"

#include <QLocale>
#include <QPainter>
#include <QWidget>

namespace pavilune::gallery {
namespace {

constexpr int HeadingPixels = 17;
constexpr int NamePixels = 14;
constexpr int DatePixels = 12;
constexpr qreal MarkRadius = 9;
constexpr int MarkGlyphSide = 16;

/// Returns the width that the text has taken.
int PaintText(QPainter& painter, const QRect& rect, const QString& text, int pixels, const QColor& color,
              QFont::Weight weight = QFont::Normal)
{
    QFont font = painter.font();
    font.setPixelSize(pixels);
    font.setWeight(weight);
    painter.setFont(font);
    painter.setPen(color);
    const QString shown = painter.fontMetrics().elidedText(text, Qt::ElideRight, rect.width());
    painter.drawText(rect, Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip, shown);
    // Measured after eliding, so a count that follows a long heading comes right after the dots.
    return painter.fontMetrics().horizontalAdvance(shown);
}

void PaintHeading(QPainter& painter, const QRect& cell, const NoteModel::Row& row)
{
    const Theme::Palette& colors = Theme::Colors();
    QRect line = cell.adjusted(Metrics::Padding, Metrics::Margin - Metrics::Gap, -Metrics::Padding, 0);
    // The heading gives up 2 * Margin at the right, which leaves room for the count however long
    // the name is.
    const int width = PaintText(painter, line.adjusted(0, 0, -2 * Metrics::Margin, 0), row.heading, HeadingPixels,
                                colors.text, QFont::DemiBold);
    // Lowering the top edge by 2 moves the vertically centred count down by 1.
    line.adjust(width + Metrics::Spacing, 2, 0, 0);
    PaintText(painter, line, QLocale().toString(row.noteCount), NamePixels, colors.mutedText);
}

void PaintBackground(QPainter& painter, const QStyleOptionViewItem& option, bool selected)
{
    const Theme::Palette& colors = Theme::Colors();
    // Both flags are needed: the frame is for users of the keys, and NoteGrid clears the second
    // flag at a mouse press.
    const bool focused = option.state.testFlags(QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange);
    const bool hovered = option.state.testFlag(QStyle::State_MouseOver);
    if (!selected && !focused && !hovered)
        return;
    painter.setBrush(selected ? colors.accentSoft : hovered ? colors.hover : QColor(Qt::transparent));
    // Focus wins in the outline and selection in the fill, so a note that has both still shows
    // both. The inset below keeps the 2 wide pen inside the cell.
    painter.setPen(focused ? QPen(colors.text, 2) : selected ? QPen(colors.accent, 2) : QPen(Qt::NoPen));
    painter.drawRoundedRect(option.rect.adjusted(3, 3, -3, -3), Metrics::CardRadius, Metrics::CardRadius);
}

/// Always there, since a pen or a finger can't hover to find it.
void PaintMark(QPainter& painter, const QRect& target, bool selected)
{
    const Theme::Palette& colors = Theme::Colors();
    painter.setPen(QPen(selected ? colors.accent : colors.disabledText, 1.5));
    painter.setBrush(selected ? colors.accent : colors.surface);
    painter.drawEllipse(QRectF(target).center(), MarkRadius, MarkRadius);
    if (selected) {
        // The margins leave a square of 16 for the glyph: a target of 32 gives (32 - 16) / 2 = 8
        // on each side.
        const QMargins round = QMargins() + (target.width() - MarkGlyphSide) / 2;
        GlyphIcon(Glyph::Check, colors.onAccent).paint(&painter, target.marginsRemoved(round));
    }
}

} // namespace

void NoteDelegate::Arrange(int rowWidth)
{
    _size = &ThumbnailSize::Current();
    _rowWidth = rowWidth;
}

QSize NoteDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const
{
    // A heading that is as wide as a row makes its group start on a new one.
    return _model.RowAt(index.row()).note ? _size->CellSize(_rowWidth) : QSize(_rowWidth, HeadingHeight);
}

void NoteDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    painter->save();
    painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    if (const NoteModel::Row& row = _model.RowAt(index.row()); row.note)
        PaintNote(*painter, option, *row.note);
    else
        PaintHeading(*painter, option.rect, row);
    painter->restore();
}

void NoteDelegate::PaintNote(QPainter& painter, const QStyleOptionViewItem& option, const Note& note) const
{
    const CellParts parts = Parts(option.rect);
    PaintBackground(painter, option, note.selected);
    // The picture may be null. A blank sheet or an empty folder is painted then, and the
    // viewport's repaint brings the cover once it is ready.
    const QImage picture = note.Cover().Image(_viewport);
    if (note.IsFolderNote())
        _covers.PaintFolder(painter, parts.cover, picture);
    else
        _covers.PaintSheet(painter, parts.cover, picture);
    PaintText(painter, parts.name, note.name, NamePixels, Theme::Colors().text);
    // The day is that of the user's time zone: 23:30 UTC already shows the next day at UTC+1.
    PaintText(painter, parts.date, QLocale().toString(note.date.toLocalTime().date(), "d MMM yyyy"), DatePixels,
              Theme::Colors().mutedText);
    PaintMark(painter, parts.check, note.selected);
}

} // namespace pavilune::gallery
