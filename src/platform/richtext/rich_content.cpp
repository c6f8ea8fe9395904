/*
 * Takes rich text out of a document as a plain value and puts it back in. ContentOf walks the
 * blocks of a range and has ContentReader turn them into paragraphs and tables with detached
 * formats. InsertContent plays such a value back through an Inserter, which fills each table cell
 * with a further Inserter of its own. The Inserter carries state from one item to the next, so the
 * items of one insertion must all pass through the same one.
 */
#include "platform/richtext/rich_content.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include <algorithm>
#include <limits>
#include <unordered_map>

namespace pavilune {
namespace {

/// Reads the content of a document. It copies each of its formats once, however many runs share it.
class ContentReader {
public:
    // `start` and `end` are positions in the document, and each fragment is cut to them: one at 10
    // with 5 characters gives its characters 2 and 3 for the range 12 to 14. A fragment outside
    // the range yields no run.
    RichParagraph ParagraphOf(const QTextBlock& block, int start = 0, int end = std::numeric_limits<int>::max())
    {
        RichParagraph paragraph{Copy(block.blockFormatIndex(), block.blockFormat()).toBlockFormat(),
                                Copy(block.charFormatIndex(), block.charFormat()).toCharFormat(),
                                {}};
        for (auto at = block.begin(); !at.atEnd(); ++at) {
            const QTextFragment fragment = at.fragment();
            const int from = std::max(start - fragment.position(), 0);
            const int to = std::min(end - fragment.position(), fragment.length());
            if (from < to)
                paragraph.runs.push_back({fragment.text().sliced(from, to - from),
                                          Copy(fragment.charFormatIndex(), fragment.charFormat()).toCharFormat()});
        }
        // The bullet or number looks like the first text taken; only a paragraph without runs
        // keeps the block's own character format.
        if (!paragraph.runs.empty())
            paragraph.markFormat = paragraph.runs.front().format;
        return paragraph;
    }

    RichTable RowsOf(const QTextTable& table, int start, int end)
    {
        // A range that begins before the table or ends behind it takes the rows from the first or
        // up to the last.
        const int first = start < table.firstPosition() ? 0 : table.cellAt(start).row();
        const int last = end > table.lastPosition() ? table.rows() - 1 : table.cellAt(end).row();
        RichTable rows;
        for (int index = first; index <= last; ++index) {
            RichRow& row = rows.emplace_back();
            for (const QTextTableCell& cell : CellsOf(table, index)) {
                row.push_back({RichFormat::CellOf(cell.format()), {}});
                for (auto at = cell.begin(); !at.atEnd(); ++at)
                    row.back().paragraphs.push_back(ParagraphOf(at.currentBlock()));
            }
        }
        return rows;
    }

private:
    /// A format shares its data with every copy, and with it the font that it last resolved, so only its properties
    /// are taken.
    const QTextFormat& Copy(int index, const QTextFormat& format)
    {
        // The index is that of the document's own formats, so a reader must serve one document
        // only. The type is handed over because toBlockFormat() and toCharFormat() depend on it.
        // References into the map stay valid when it grows.
        const auto [at, isNew] = _copies.try_emplace(index, format.type());
        if (isNew) {
            const QMap<int, QVariant> properties = format.properties();
            for (auto property = properties.begin(); property != properties.end(); ++property)
                at->second.setProperty(property.key(), property.value());
        }
        return at->second;
    }

    std::unordered_map<int, QTextFormat> _copies;
};

/// Puts paragraphs and tables at a cursor, one after the other.
class Inserter {
public:
    Inserter(QTextCursor& cursor, bool isInCell)
        : _cursor(cursor), _originalFormat(cursor.blockFormat()), _isInCell(isInCell)
    {}

    void operator()(const RichParagraph& paragraph)
    {
        // The first paragraph continues the block at the cursor, and each later one opens its own.
        if (std::exchange(_needsBlock, true))
            _cursor.insertBlock();
        // Text that lands in the middle of a paragraph leaves that paragraph's format alone.
        if (_cursor.atBlockStart()) {
            _cursor.setBlockFormat(paragraph.format);
            // In a cell's first block this format is also that of the cell, which must be kept.
            if (_isInCell)
                _cursor.mergeBlockCharFormat(paragraph.markFormat);
            else
                _cursor.setBlockCharFormat(paragraph.markFormat);
        }
        for (const RichRun& run : paragraph.runs)
            _cursor.insertText(run.text, run.format);
    }

    void operator()(const RichTable& rows)
    {
        if (!_isInCell)
            return InsertTable(rows);
        // Inside a cell no table is made: the paragraphs of all its cells follow one another.
        // std::ref keeps them on this Inserter, since a copy would lose track of _needsBlock.
        for (const RichRow& row : rows) {
            for (const RichCell& cell : row)
                std::ranges::for_each(cell.paragraphs, std::ref(*this));
        }
    }

    /// The text behind the insertion stays the paragraph that it was.
    void Finish()
    {
        if (!_cursor.atBlockEnd())
            _cursor.setBlockFormat(_originalFormat);
    }

private:
    void InsertTable(const RichTable& rows)
    {
        const int columns = int(std::ranges::max(rows, {}, &RichRow::size).size());
        const QTextCharFormat textFormat = _cursor.blockCharFormat();
        QTextTable* table = _cursor.insertTable(int(rows.size()), columns);
        for (int row = 0; row < table->rows(); ++row) {
            // A row of 2 cells in a table of 4 columns has its cell 1 merged over columns 1 to 3.
            const int count = int(rows[row].size());
            if (count < columns)
                table->mergeCells(row, count - 1, 1, columns - count + 1);
            for (int column = 0; column < count; ++column)
                FillCell(table->cellAt(row, column), rows[row][column]);
        }
        // Qt keeps a block behind every table. The next paragraph goes into that one, hence no new
        // block; it also gets back the character format from before the table.
        _cursor.setPosition(table->lastPosition() + 1);
        _cursor.mergeBlockCharFormat(textFormat);
        _needsBlock = false;
    }

    static void FillCell(QTextTableCell cell, const RichCell& content)
    {
        QTextCharFormat format = cell.format();
        RichFormat::SetCell(format, content.format);
        cell.setFormat(format);
        QTextCursor cursor = cell.firstCursorPosition();
        std::ranges::for_each(content.paragraphs, Inserter(cursor, true));
    }

    QTextCursor& _cursor;
    QTextBlockFormat _originalFormat;
    bool _isInCell; ///< The cursor cannot tell for a new table before the edit has ended.
    bool _needsBlock = false;
};

} // namespace

RichContent ContentOf(const QTextDocument& document, int start, int end)
{
    ContentReader reader;
    RichContent content;
    // A range that ends right at the start of a block still includes it, as a paragraph without
    // runs, so a selected paragraph break is not lost.
    for (QTextBlock block = document.findBlock(start); block.isValid() && block.position() <= end;) {
        const auto* table = qobject_cast<QTextTable*>(document.frameAt(block.position()));
        // Where the range encloses the whole table, both positions give invalid cells, which
        // compare equal; without the check for validity the table would be taken apart into
        // paragraphs.
        if (table && (!table->cellAt(start).isValid() || table->cellAt(start) != table->cellAt(end))) {
            content.emplace_back(reader.RowsOf(*table, start, end));
            block = document.findBlock(table->lastPosition() + 1);
        } else {
            content.emplace_back(reader.ParagraphOf(block, start, end));
            block = block.next();
        }
    }
    // A document cannot begin with a table, so an empty block stands before it, which is not shown.
    const auto* first = content.size() > 1 ? std::get_if<RichParagraph>(&content[0]) : nullptr;
    if (first && first->runs.empty() && std::holds_alternative<RichTable>(content[1]))
        content.erase(content.begin());
    return content;
}

void InsertContent(QTextCursor& cursor, const RichContent& content)
{
    cursor.beginEditBlock();
    // The selection goes first, so that the Inserter sees the block and the table in which the
    // cursor is left.
    cursor.removeSelectedText();
    Inserter inserter(cursor, cursor.currentTable() != nullptr);
    for (const auto& item : content)
        std::visit(inserter, item);
    inserter.Finish();
    cursor.endEditBlock();
}

std::vector<QTextTableCell> CellsOf(const QTextTable& table, int row)
{
    std::vector<QTextTableCell> cells;
    // Stepping by the span lists a merged cell once: spans of 1 and 3 in 4 columns give two cells.
    for (int column = 0; column < table.columns(); column += cells.back().columnSpan())
        cells.push_back(table.cellAt(row, column));
    return cells;
}

} // namespace pavilune
