// Lays out and paints a RichDocument, which owns it. A line's height depends on its font sizes alone, not on its
// typefaces, so typed lines stay on ruled paper whatever the script. A table is narrowed to fit.
#pragma once

#include "platform/richtext/rich_format.h"

#include <QAbstractTextDocumentLayout>

#include <vector>

class QTextTable;

namespace pavilune {

/// The part of a range of characters that lies in one line.
struct LineRange {
    int start = 0;
    int end = 0;
    QRectF rect; ///< As high as the line.
    qreal baseline = 0;
};

/// The line that holds the character at `offset`, or the last one at the end, as QTextLayout::lineForTextPosition
/// finds it, but without a walk through the lines before it.
QTextLine LineAt(const QTextLayout& layout, int offset);

class RichTextLayout : public QAbstractTextDocumentLayout {
public:
    /// At the default size; it grows in proportion.
    static constexpr qreal LineHeight = 55;

    using QAbstractTextDocumentLayout::QAbstractTextDocumentLayout;

    std::vector<LineRange> RangeRects(int start, int end) const;

    /// All but the characters: table cells, bullets, numbers and pictures.
    void DrawDecorations(QPainter& painter, const QRectF& clip = {}) const;

    void draw(QPainter* painter, const PaintContext& context) override;
    int hitTest(const QPointF& point, Qt::HitTestAccuracy accuracy) const override;
    int pageCount() const override { return 1; }
    QSizeF documentSize() const override { return _size; }
    QRectF frameBoundingRect(QTextFrame* frame) const override;
    QRectF blockBoundingRect(const QTextBlock& block) const override;

protected:
    void documentChanged(int from, int removed, int added) override;
    void resizeInlineObject(QTextInlineObject item, int position, const QTextFormat& format) override;

private:
    struct Cell {
        QRectF rect;
        QColor fill;
    };

    /// Both place their content at the bottom of `area`, and extend it.
    void PlaceBlock(QTextBlock block, QRectF& area);
    void PlaceTable(const QTextTable& table, QRectF& area);
    void BreakLines(const QTextBlock& block, qreal width);

    QSizeF _size;
    std::vector<Cell> _cells;
    ListCounter _counter;
    qreal _lineWidth = 0; ///< Of the block that is being broken into lines.
};

} // namespace pavilune
