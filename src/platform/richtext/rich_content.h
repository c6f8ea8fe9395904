// Rich text as a plain value, on its way between a document and RTF, and the one form in which text passes from one
// thread to another. A document, its layout and its fonts belong to the thread that made them: a font engine lives in
// its thread's font cache, which goes when an idle worker retires, so whatever still points into it would crash where
// it paints. A RichContent shares nothing with the document that it came from, and each thread makes its own of it.
#pragma once

#include "platform/richtext/rich_format.h"

#include <QString>

#include <variant>
#include <vector>

class QTextCursor;
class QTextDocument;
class QTextTable;
class QTextTableCell;

namespace pavilune {

struct RichRun {
    QString text; ///< May hold tabs, line separators and pictures.
    QTextCharFormat format;
};

struct RichParagraph {
    QTextBlockFormat format;
    QTextCharFormat markFormat; ///< Of its bullet or number, and of what is typed into it while it is empty.
    std::vector<RichRun> runs;
};

struct RichCell {
    CellFormat format;
    std::vector<RichParagraph> paragraphs;
};

using RichRow = std::vector<RichCell>;
using RichTable = std::vector<RichRow>;
using RichContent = std::vector<std::variant<RichParagraph, RichTable>>;

/// The text between two positions. Of a table it takes whole rows, unless both lie in one cell. Its formats are
/// copies, so that the document's thread may go on with its own, which keep the fonts that it resolved.
RichContent ContentOf(const QTextDocument& document, int start, int end);

/// Replaces the cursor's selection, as one step of undo.
void InsertContent(QTextCursor& cursor, const RichContent& content);

/// From left to right; a short row's last cell spans the remaining columns.
std::vector<QTextTableCell> CellsOf(const QTextTable& table, int row);

} // namespace pavilune
