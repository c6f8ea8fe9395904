/*
 * Draws a text box in three passes: the decorations of its layout, the backgrounds of its
 * highlighted ranges, then its letters with their underlines and strikethroughs. The first two
 * come from the document that the snapshot makes. The styles of the letters come from the HTML of
 * the same RTF, and TextRect finds where each run stands in that document. It keeps its position
 * from run to run, so the runs must be placed in reading order, none left out.
 */
#include "rendering/text/draw_text_session.h"

#include "entities/text/text_snapshot.h"
#include "halcyra/rtf.h"
#include "platform/error.h"
#include "platform/richtext/rich_document.h"
#include "rendering/text/html_runs.h"
#include "rendering/text/text_rect.h"
#include "services/logging.h"

#include <QPainter>
#include <QTextBlock>

#include <cmath>

namespace pavilune {
namespace {

/// Subscripts and superscripts have Qt's size and offsets, as they do in the box.
QFont FontOf(const HtmlStyle& style)
{
    QFont font = style.font;
    // Two thirds in whole points, so 12 becomes 8 and 10 becomes 6. The lower bound is there
    // because QFont takes no size of zero.
    if (style.script != QTextCharFormat::AlignNormal)
        font.setPointSize(std::max(font.pointSize() * 2 / 3, 1));
    return font;
}

// Positive is down: with a height of 18 a subscript sinks by 3 and a superscript rises by 9. The
// metrics are those of the reduced font.
qreal BaselineShift(const HtmlStyle& style, const QFontMetricsF& metrics)
{
    if (style.script == QTextCharFormat::AlignNormal)
        return 0;
    return style.script == QTextCharFormat::AlignSubScript ? metrics.height() / 6 : -metrics.height() / 2;
}

} // namespace

void DrawTextSession::Draw(const TextSnapshot& text)
{
    _painter.save();
    // Combined with the transform already set, not put in its place, so that page coordinates
    // still hold beneath the box.
    _painter.setTransform(text.Placement(), true);
    // Caught between save and restore, so that a box that fails halfway still hands the painter
    // back for the next one. What it had drawn by then stays.
    try {
        DrawText(text);
    } catch (const std::exception& failure) {
        Logging::Message(MessageOf(failure));
    }
    _painter.restore();
}

void DrawTextSession::DrawText(const TextSnapshot& text)
{
    const auto document = text.MakeDocument();
    document->Layout().DrawDecorations(_painter);
    DrawHighlights(*document);
    TextRect textRect(*document);
    for (const HtmlRun& run : ReadHtmlRuns(halcyra::Rtf::ToHtml(text.Rtf())))
        DrawRun(textRect.GetRect(run.text), run.style);
}

/// All before any text, so that none covers a letter that reaches into it from the run before.
void DrawTextSession::DrawHighlights(const RichDocument& document)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (const QTextLayout::FormatRange& range : block.textFormats()) {
            if (range.format.background() == Qt::NoBrush)
                continue;
            // Format ranges count from the start of their block, RangeRects from the start of the
            // document: range 5 to 8 in a block at 40 is 45 to 48.
            const int start = block.position() + range.start;
            for (const LineRange& part : document.Layout().RangeRects(start, start + range.length)) {
                // As the box paints it: as high as the letters of the line, not the room between lines, and in
                // whole pixels.
                const QTextLine line = LineAt(*block.layout(), part.start - block.position());
                const QRectF band(part.rect.left(), block.layout()->position().y() + line.y(), part.rect.width(),
                                  line.height());
                _painter.fillRect(band.toAlignedRect(), range.format.background());
            }
        }
    }
}

void DrawTextSession::DrawRun(const PlacedRun& run, const HtmlStyle& style)
{
    const QFont font = FontOf(style);
    const QFontMetricsF metrics(font);
    const QPointF shift(0, BaselineShift(style, metrics));
    _painter.setFont(font);
    _painter.setPen(style.color);
    for (const PlacedWord& word : run.words)
        _painter.drawText(word.origin + shift, word.text);

    const auto drawRule = [&](qreal offset) {
        for (const LineRange& line : run.lines) {
            // The shift is part of the sum, so a rule follows letters that are raised or lowered.
            const qreal top = line.baseline + shift.y() + offset;
            _painter.fillRect(QRectF(line.rect.left(), std::round(top), line.rect.width(), metrics.lineWidth()),
                              style.color);
        }
    };
    if (style.underline)
        drawRule(metrics.underlinePos());
    // The strikeout position counts upwards from the baseline, hence the minus; half the line
    // width more centres the rule on it.
    if (style.strikethrough)
        drawRule(-metrics.strikeOutPos() - metrics.lineWidth() / 2);
}

} // namespace pavilune
