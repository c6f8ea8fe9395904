#include "platform/richtext/rich_text_layout.h"

#include "platform/imaging/imaging.h"
#include "platform/richtext/rich_content.h"

#include <QPainter>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextTable>

#include <algorithm>
#include <limits>
#include <optional>

namespace pavilune {
namespace {

constexpr qreal BaselineShare = 0.8;
constexpr qreal CellPadding = 8;
constexpr qreal GridWidth = 1.5;
constexpr QColor GridColor(128, 128, 128);
constexpr qreal CaretWidth = 3;
constexpr qreal NarrowestLine = 20;
/// Characters of a word that hardly ever fits in a line. Only a longer word takes the short way through line breaking.
constexpr int LongWord = 500;

// At the default size.
constexpr qreal BulletRadius = 7;
constexpr QPointF BulletOffset(-20, -15);
constexpr qreal NumberGap = 10;

/// What the layout remembers of a block.
struct BlockGeometry : QTextBlockUserData {
    qreal width = 0;
    std::vector<qreal> edges; ///< The top of each line, and the bottom of the last.
    int number = 0;
    bool isHidden = false;
};

BlockGeometry* GeometryOf(const QTextBlock& block)
{
    return static_cast<BlockGeometry*>(block.userData());
}

QTextCharFormat FirstFormat(const QTextBlock& block)
{
    return block.length() > 1 ? block.begin().fragment().charFormat() : block.charFormat();
}

qreal MarkerScale(const QTextBlock& block)
{
    return FirstFormat(block).fontPointSize() / RichFormat::DefaultSize;
}

/// Moves `at` on to the last fragment of the line.
qreal LargestSize(const QTextBlock& block, const QTextLine& line, QTextBlock::iterator& at)
{
    if (at.atEnd())
        return block.charFormat().fontPointSize();
    const int start = block.position() + line.textStart();
    qreal size = 0;
    for (auto next = at; !next.atEnd() && next.fragment().position() < start + line.textLength(); at = next++) {
        if (next.fragment().position() + next.fragment().length() > start)
            size = std::max(size, next.fragment().charFormat().fontPointSize());
    }
    return size > 0 ? size : at.fragment().charFormat().fontPointSize();
}

/// The index of the first line that ends after `offset`, found without a walk through the lines before it.
int FirstLineAfter(const QTextLayout& layout, int offset)
{
    int low = 0;
    int high = layout.lineCount();
    while (low < high) {
        const int middle = low + (high - low) / 2;
        const QTextLine line = layout.lineAt(middle);
        if (line.textStart() + line.textLength() <= offset)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

/// Where the words of a long paragraph end. Qt tries a word whole on each line before it breaks the word anywhere,
/// and so reads a word that never fits to its end for every line of it: a pasted key of a megabyte would take
/// minutes. A line that begins with a word longer than `LongWord` is broken anywhere at once, which is what Qt
/// comes to in the end, unless the word turns out to fit after all.
class LongWords {
public:
    /// Nothing to do for a short paragraph, or one that an input method is composing in.
    static std::optional<LongWords> Of(const QTextLayout& layout, const QString& text)
    {
        if (text.size() <= LongWord || !layout.preeditAreaText().isEmpty() ||
            layout.textOption().wrapMode() != QTextOption::WrapAtWordBoundaryOrAnywhere)
            return std::nullopt;
        return LongWords(text);
    }

    /// The end of the word at `start`, or an earlier place. Qt breaks after blanks, tabs and pictures too, and only
    /// where the rules of line breaking let it, so any of these ends a word.
    int EndOf(int start)
    {
        if (start < _end)
            return _end;
        _end = start + 1;
        _breaks.setPosition(start + 1);
        while (_end < _text.size() && !_breaks.isAtBoundary() && !IsBlank(_text[_end])) {
            ++_end;
            _breaks.setPosition(_end);
        }
        return _end;
    }

    bool IsLong(int start) { return EndOf(start) - start > LongWord; }

private:
    explicit LongWords(const QString& text) : _text(text), _breaks(QTextBoundaryFinder::Line, text) {}

    static bool IsBlank(QChar character)
    {
        return character.isSpace() || character == QChar::ObjectReplacementCharacter;
    }

    QString _text;
    QTextBoundaryFinder _breaks;
    int _end = 0;
};

/// As Qt lays the line out, but without reading a long word to its end for each of its lines.
void SetLineWidth(QTextLayout& layout, QTextLine& line, qreal width, std::optional<LongWords>& words)
{
    if (!words || !words->IsLong(line.textStart())) {
        line.setLineWidth(width);
        return;
    }
    QTextOption option = layout.textOption();
    option.setWrapMode(QTextOption::WrapAnywhere);
    layout.setTextOption(option);
    line.setLineWidth(width);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    if (line.textStart() + line.textLength() >= words->EndOf(line.textStart()))
        line.setLineWidth(width);
}

bool HasPicture(QStringView text, const QTextLine& line)
{
    return text.sliced(line.textStart(), line.textLength()).contains(QChar::ObjectReplacementCharacter);
}

QSizeF FittedSize(const InlinePicture& picture, qreal width)
{
    return picture.size * std::min(1.0, width / picture.size.width());
}

void DrawMarker(QPainter& painter, const QTextBlock& block)
{
    const ListType type = RichFormat::ListOf(block.blockFormat()).type;
    if (type == ListType::None)
        return;
    const QTextLine line = block.layout()->lineAt(0);
    const QPointF origin = block.layout()->position() + QPointF(line.naturalTextRect().x(), line.y() + line.ascent());
    const QTextCharFormat format = FirstFormat(block);
    const qreal scale = MarkerScale(block);
    if (type == ListType::Bullet) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(format.foreground());
        painter.drawEllipse(origin + BulletOffset * scale, BulletRadius * scale, BulletRadius * scale);
        return;
    }
    QFont font = format.font().resolve(block.document()->defaultFont());
    font.setUnderline(false);
    font.setStrikeOut(false);
    font.setCapitalization(QFont::MixedCase);
    const QString text = RichFormat::NumberText(type, GeometryOf(block)->number);
    painter.setFont(font);
    painter.setPen(format.foreground().color());
    painter.drawText(origin - QPointF(QFontMetricsF(font).horizontalAdvance(text) + NumberGap * scale, 0), text);
}

/// Only the runs of pictures are read, so that a paragraph of plain text costs nothing here.
void DrawPictures(QPainter& painter, const QTextBlock& block)
{
    for (auto at = block.begin(); !at.atEnd(); ++at) {
        const QTextFragment fragment = at.fragment();
        const auto picture = RichFormat::PictureOf(fragment.charFormat());
        if (!picture)
            continue;
        const QString text = fragment.text();
        for (qsizetype index = 0; (index = text.indexOf(QChar::ObjectReplacementCharacter, index)) >= 0; ++index) {
            const int offset = fragment.position() - block.position() + int(index);
            const QTextLine line = LineAt(*block.layout(), offset);
            const QSizeF size = FittedSize(*picture, line.width());
            const QPointF corner(line.cursorToX(offset), line.y() + line.ascent() - size.height());
            const QRectF place(block.layout()->position() + corner, size);
            if (picture->image.isNull()) {
                painter.fillRect(place, Imaging::UnshownColor);
                continue;
            }
            // It is decoded a little larger than it shows.
            const bool wasSmooth = painter.testRenderHint(QPainter::SmoothPixmapTransform);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(place, picture->image);
            painter.setRenderHint(QPainter::SmoothPixmapTransform, wasSmooth);
        }
    }
}

QList<QTextLayout::FormatRange> SelectionsIn(const QTextBlock& block,
                                             const QAbstractTextDocumentLayout::PaintContext& context)
{
    QList<QTextLayout::FormatRange> ranges;
    for (const auto& selection : context.selections) {
        const int start = selection.cursor.selectionStart() - block.position();
        const int end = selection.cursor.selectionEnd() - block.position();
        if (start < block.length() && end > 0 && start < end)
            ranges.append({start, end - start, selection.format});
    }
    return ranges;
}

void DrawCaret(QPainter& painter, const QTextBlock& block, int position)
{
    // While an input method composes, the position counts down from -2 through the composed text.
    const QTextLayout& layout = *block.layout();
    const bool isComposing = position < -1 && !layout.preeditAreaText().isEmpty();
    if (!isComposing && !block.contains(position))
        return;
    const int offset = isComposing ? layout.preeditAreaPosition() - position - 2 : position - block.position();
    const QTextLine line = LineAt(layout, offset);
    if (!line.isValid())
        return;
    QTextCursor cursor(block);
    cursor.setPosition(block.position() + std::min(offset, block.length() - 1));
    const QRectF caret(line.cursorToX(offset), line.y(), CaretWidth, line.height());
    painter.fillRect(caret.translated(layout.position()), cursor.charFormat().foreground());
}

/// Neighbouring lines may reach a little into a block.
bool Touches(const QRectF& clip, const QRectF& block)
{
    constexpr qreal reach = RichTextLayout::LineHeight;
    return !block.isNull() &&
           (clip.isNull() || (block.top() < clip.bottom() + reach && block.bottom() > clip.top() - reach));
}

qreal Distance(qreal value, qreal low, qreal high)
{
    return std::max({low - value, value - high, 0.0});
}

} // namespace

QTextLine LineAt(const QTextLayout& layout, int offset)
{
    const int index = FirstLineAfter(layout, offset);
    if (index < layout.lineCount())
        return layout.lineAt(index);
    if (layout.lineCount() == 0)
        return {};
    // The end of the text, with what an input method is composing there.
    const QTextLine last = layout.lineAt(layout.lineCount() - 1);
    return offset == last.textStart() + last.textLength() ? last : QTextLine();
}

void RichTextLayout::documentChanged(int from, int, int added)
{
    for (QTextBlock block = document()->findBlock(from); block.isValid() && block.position() <= from + added;
         block = block.next())
        block.clearLayout();

    const qreal margin = document()->documentMargin();
    QRectF area(margin, margin, std::max(document()->textWidth() - 2 * margin, NarrowestLine), 0);
    _cells.clear();
    _counter = {};
    for (auto at = document()->rootFrame()->begin(); !at.atEnd(); ++at) {
        if (const auto* table = qobject_cast<QTextTable*>(at.currentFrame()))
            PlaceTable(*table, area);
        else if (at.currentBlock().isValid())
            PlaceBlock(at.currentBlock(), area);
    }

    const QSizeF size(area.right() + margin, area.bottom() + margin);
    if (size != std::exchange(_size, size))
        emit documentSizeChanged(size);
    emit update();
}

void RichTextLayout::PlaceBlock(QTextBlock block, QRectF& area)
{
    if (!block.userData())
        block.setUserData(new BlockGeometry);
    BlockGeometry& geometry = *GeometryOf(block);
    if (block.layout()->lineCount() == 0 || geometry.width != area.width())
        BreakLines(block, area.width());

    const QTextBlockFormat format = block.blockFormat();
    block.layout()->setPosition({area.left(), area.bottom() + format.topMargin()});
    geometry.isHidden = block.position() == 0 && block.length() == 1 && block.next().isValid() &&
                        document()->frameAt(1) != document()->rootFrame();
    if (geometry.isHidden)
        return;
    geometry.number = _counter.Next(RichFormat::ListOf(format));
    area.adjust(0, 0, 0, format.topMargin() + geometry.edges.back() + format.bottomMargin());
}

void RichTextLayout::BreakLines(const QTextBlock& block, qreal width)
{
    const QTextBlockFormat format = block.blockFormat();
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(format.alignment() == Qt::AlignJustify ? format.alignment()
                                                               : format.alignment() | Qt::AlignAbsolute);
    option.setTextDirection(block.textDirection());
    QTextLayout& layout = *block.layout();
    layout.setTextOption(option);

    BlockGeometry& geometry = *GeometryOf(block);
    geometry.width = width;
    geometry.edges = {0};
    const bool isItem = RichFormat::ListOf(format).type != ListType::None;
    const qreal left = format.leftMargin() + (isItem ? RichFormat::MarkerRoom * MarkerScale(block) : 0);
    qreal indent = isItem ? 0 : format.textIndent();
    auto fragment = block.begin();
    const QString text = block.text();
    _lineWidth = std::max(width - left - format.rightMargin(), NarrowestLine);

    auto words = LongWords::Of(layout, text);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine(), indent = 0) {
        const qreal x = std::max(std::min(left + indent, width - NarrowestLine), 0.0);
        SetLineWidth(layout, line, std::max(width - x - format.rightMargin(), NarrowestLine), words);
        const qreal height = LineHeight * LargestSize(block, line, fragment) / RichFormat::DefaultSize;
        const qreal ascent = height * BaselineShare;
        const bool isRaised = line.ascent() > height && HasPicture(text, line);
        const qreal baseline = geometry.edges.back() + (isRaised ? line.ascent() : ascent);
        line.setPosition({x, baseline - line.ascent()});
        geometry.edges.push_back(baseline + height - ascent);
    }
    layout.endLayout();
    // That let go of the glyphs. Without the cache every paint would read and split the whole paragraph again,
    // where it needs only the lines in view, which are all that it keeps.
    layout.setCacheEnabled(true);
}

void RichTextLayout::PlaceTable(const QTextTable& table, QRectF& area)
{
    qreal widest = area.width();
    for (int row = 0; row < table.rows(); ++row)
        widest = std::max(widest, RichFormat::CellOf(table.cellAt(row, table.columns() - 1).format()).rightEdge);
    const qreal scale = area.width() / widest;

    for (int row = 0; row < table.rows(); ++row) {
        const std::size_t firstCell = _cells.size();
        qreal left = area.left();
        qreal bottom = area.bottom();
        for (const QTextTableCell& cell : CellsOf(table, row)) {
            const CellFormat format = RichFormat::CellOf(cell.format());
            const qreal width =
                std::max(area.left() + format.rightEdge * scale - left, NarrowestLine + 2 * CellPadding);
            QRectF inside(left + CellPadding, area.bottom(), width - 2 * CellPadding, 0);
            for (auto at = cell.begin(); !at.atEnd(); ++at)
                PlaceBlock(at.currentBlock(), inside);
            _cells.push_back({{left, area.bottom(), width, 0}, format.fill});
            left += width;
            bottom = std::max(bottom, inside.bottom());
        }
        for (std::size_t index = firstCell; index < _cells.size(); ++index)
            _cells[index].rect.setBottom(bottom);
        area.setBottom(bottom);
    }
}

void RichTextLayout::resizeInlineObject(QTextInlineObject item, int, const QTextFormat& format)
{
    const auto picture = RichFormat::PictureOf(format);
    const QSizeF size = picture ? FittedSize(*picture, _lineWidth) : QSizeF(0, 0);
    item.setWidth(size.width());
    item.setAscent(size.height());
    item.setDescent(0);
}

QRectF RichTextLayout::frameBoundingRect(QTextFrame*) const
{
    return {{}, _size};
}

QRectF RichTextLayout::blockBoundingRect(const QTextBlock& block) const
{
    const BlockGeometry* geometry = GeometryOf(block);
    if (!geometry || block.layout()->lineCount() == 0)
        return {};
    return {block.layout()->position(), QSizeF(geometry->width, geometry->edges.back())};
}

int RichTextLayout::hitTest(const QPointF& point, Qt::HitTestAccuracy accuracy) const
{
    QRectF within = frameBoundingRect(nullptr);
    if (const auto cell = std::ranges::find_if(_cells, [&](const Cell& c) { return c.rect.contains(point); });
        cell != _cells.end())
        within = cell->rect;

    QTextBlock nearest;
    std::pair shortest(std::numeric_limits<qreal>::max(), 0.0);
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        const QRectF rect = blockBoundingRect(block);
        const std::pair distance(Distance(point.y(), rect.top(), rect.bottom()),
                                 Distance(point.x(), rect.left(), rect.right()));
        if (within.intersects(rect) && !GeometryOf(block)->isHidden && distance < shortest) {
            nearest = block;
            shortest = distance;
        }
    }
    if (!nearest.isValid())
        return -1;

    const QPointF target = point - nearest.layout()->position();
    const std::vector<qreal>& edges = GeometryOf(nearest)->edges;
    const auto below = std::upper_bound(edges.begin() + 1, edges.end() - 1, target.y());
    const QTextLine line = nearest.layout()->lineAt(int(below - edges.begin()) - 1);
    const bool isExact = accuracy == Qt::ExactHit;
    if (isExact && !line.naturalTextRect().contains(target))
        return -1;
    const int offset =
        line.xToCursor(target.x(), isExact ? QTextLine::CursorOnCharacter : QTextLine::CursorBetweenCharacters);
    return nearest.position() + std::min(offset, nearest.length() - 1);
}

std::vector<LineRange> RichTextLayout::RangeRects(int start, int end) const
{
    std::vector<LineRange> ranges;
    for (QTextBlock block = document()->findBlock(start); block.isValid() && block.position() < end;
         block = block.next()) {
        const QTextLayout& layout = *block.layout();
        const std::vector<qreal>& edges = GeometryOf(block)->edges;
        // Only the lines that the range touches, so that a word costs the same in a long paragraph as in a short.
        for (int index = FirstLineAfter(layout, start - block.position()); index < layout.lineCount(); ++index) {
            const QTextLine line = layout.lineAt(index);
            if (line.textStart() >= end - block.position())
                break;
            const int from = std::max(start - block.position(), line.textStart());
            const int to = std::min(end - block.position(), line.textStart() + line.textLength());
            if (from >= to)
                continue;
            // The caret's places will not do where the direction of writing changes.
            QRectF glyphs;
            for (const QGlyphRun& run : line.glyphRuns(from, to - from))
                glyphs |= run.boundingRect();
            const qreal left = glyphs.isNull() ? line.cursorToX(from) : glyphs.left();
            const qreal right = glyphs.isNull() ? line.cursorToX(to) : glyphs.right();
            const QRectF rect(QPointF(left, edges[index]), QPointF(right, edges[index + 1]));
            ranges.push_back({block.position() + from, block.position() + to, rect.translated(layout.position()),
                              layout.position().y() + line.y() + line.ascent()});
        }
    }
    return ranges;
}

void RichTextLayout::DrawDecorations(QPainter& painter, const QRectF& clip) const
{
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.setPen(QPen(GridColor, GridWidth));
    for (const Cell& cell : _cells) {
        painter.setBrush(cell.fill.isValid() ? QBrush(cell.fill) : QBrush());
        painter.drawRect(cell.rect);
    }
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        if (Touches(clip, blockBoundingRect(block)) && !GeometryOf(block)->isHidden) {
            DrawMarker(painter, block);
            DrawPictures(painter, block);
        }
    }
    painter.restore();
}

void RichTextLayout::draw(QPainter* painter, const PaintContext& context)
{
    DrawDecorations(*painter, context.clip);
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        if (Touches(context.clip, blockBoundingRect(block))) {
            // Only the lines in view: a paragraph may be thousands of lines long.
            block.layout()->draw(painter, {}, SelectionsIn(block, context), context.clip);
            DrawCaret(*painter, block, context.cursorPosition);
        }
    }
}

} // namespace pavilune
