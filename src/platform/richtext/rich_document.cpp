/*
 * A text document with a default character format of its own that is read and written as RTF.
 * Incoming RTF is parsed with that format and the width of the text area, and then goes through
 * InsertContent; outgoing RTF is made from ContentOf. The RTF of the whole document is kept until
 * the contents change. Replacing everything clears the undo history, while the insertions at a
 * cursor can be undone.
 */
#include "platform/richtext/rich_document.h"

#include "platform/richtext/rich_text_layout.h"
#include "platform/richtext/rtf.h"

#include <QTextBlock>

#include <algorithm>

namespace pavilune {
namespace {

/// Legible on light and on dark paper.
constexpr QColor LinkColor(0x1E, 0x78, 0xE0);
constexpr qreal TabWidth = 80;
constexpr char16_t CellStart = 0xFDD0;
constexpr char16_t TableEnd = 0xFDD1;

} // namespace

RichDocument::RichDocument(QObject* parent) : QTextDocument(parent), _layout(new RichTextLayout(this))
{
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setUseDesignMetrics(true);
    option.setTabStopDistance(TabWidth);
    setDefaultTextOption(option);
    setDefaultFont(RichFormat::DefaultFont());
    SetDefaultFormat(RichFormat::DefaultSize, Qt::black);
    setDocumentLayout(_layout);
    // Qt emits this for changes of format too, so the kept RTF cannot outlive either kind of edit.
    connect(this, &QTextDocument::contentsChange, this, [this] { _rtf.reset(); });
}

void RichDocument::SetDefaultFormat(qreal size, const QColor& color)
{
    MergeDefaultFormat(DefaultFormatOf(size, color));
}

void RichDocument::MergeDefaultFormat(const QTextCharFormat& format)
{
    _defaultFormat.merge(format);
    // Text that is already there keeps its look; only an empty document takes the format on at
    // once, and not as a step that the user could undo.
    if (isEmpty()) {
        QTextCursor(this).setBlockCharFormat(_defaultFormat);
        clearUndoRedoStacks();
    }
}

QTextCharFormat RichDocument::DefaultFormatOf(qreal size, const QColor& color)
{
    QTextCharFormat format = RichFormat::Plain();
    format.merge(RichFormat::Sized(size));
    // The way through rgb() drops the transparency, so a half-transparent red becomes a solid one.
    format.setForeground(QColor(color.rgb()));
    return format;
}

QTextCursor RichDocument::Range(int start, int end)
{
    QTextCursor cursor(this);
    cursor.setPosition(std::clamp(start, 0, Length()));
    cursor.setPosition(std::clamp(end, 0, Length()), QTextCursor::KeepAnchor);
    return cursor;
}

QString RichDocument::PlainText(int start, int end) const
{
    // Each separator is replaced by exactly one character, so offsets in the result still match
    // positions in the document. `start` must not exceed `end`, because mid() takes a negative
    // length as all the rest.
    QString text = toRawText().mid(start, end - start);
    for (const char16_t separator :
         {char16_t(QChar::ParagraphSeparator), char16_t(QChar::LineSeparator), CellStart, TableEnd})
        text.replace(separator, '\n');
    return text;
}

QString RichDocument::Rtf() const
{
    if (!_rtf)
        _rtf = Rtf(0, Length());
    return *_rtf;
}

QString RichDocument::Rtf(int start, int end) const
{
    return WriteRtf(ContentOf(*this, start, end));
}

void RichDocument::SetRtf(const QString& rtf)
{
    SetContent(ReadRtf(rtf, _defaultFormat, TextAreaWidth()));
}

void RichDocument::SetContent(const RichContent& content)
{
    QTextCursor cursor = Range(0, Length());
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    // Removing the text leaves one block with its old formats, which would otherwise remain when
    // the content is empty.
    cursor.setBlockFormat({});
    cursor.setBlockCharFormat(_defaultFormat);
    InsertContent(cursor, content);
    cursor.endEditBlock();
    clearUndoRedoStacks();
}

void RichDocument::InsertRtf(QTextCursor& cursor, const QString& rtf)
{
    InsertContent(cursor, ReadRtf(rtf, _defaultFormat, TextAreaWidth()));
}

void RichDocument::InsertParagraphs(QTextCursor& cursor, const QString& rtf)
{
    RichContent content = ReadRtf(rtf, _defaultFormat, TextAreaWidth());
    const auto* last = content.empty() ? nullptr : std::get_if<RichParagraph>(&content.back());
    // The extra empty paragraph ends the last one: "one" inserted between "ab" and "cd" gives
    // "abone" and then "cd" on its own. After a table or an empty paragraph there is nothing to
    // end.
    if (last && !last->runs.empty())
        content.emplace_back(RichParagraph{last->format, last->markFormat, {}});
    InsertContent(cursor, content);
}

qreal RichDocument::TextAreaWidth() const
{
    // 0 stands for a width that is not set, so a very narrow page gives 1 instead: width 5 with
    // margins of 4 would make -3.
    return textWidth() > 0 ? std::max(textWidth() - 2 * documentMargin(), 1.0) : 0;
}

bool RichDocument::HasDamagedPictures() const
{
    for (QTextBlock block = begin(); block.isValid(); block = block.next()) {
        for (auto at = block.begin(); !at.atEnd(); ++at) {
            if (const auto picture = RichFormat::PictureOf(at.fragment().charFormat()); picture && !picture->isWhole)
                return true;
        }
    }
    return false;
}

void RichDocument::MergeFormat(QTextCursor& cursor, const QTextCharFormat& change)
{
    cursor.beginEditBlock();
    // A length of 1 is the paragraph's separator alone. An empty paragraph has no text to carry
    // the change, so its block format must.
    if (cursor.hasSelection() || cursor.block().length() == 1)
        cursor.mergeBlockCharFormat(change);
    cursor.mergeCharFormat(change);
    cursor.endEditBlock();
}

QList<QTextCharFormat> RichDocument::FormatsOf(const QTextCursor& cursor)
{
    const int start = cursor.selectionStart();
    const int end = cursor.selectionEnd();
    QList<QTextCharFormat> formats;
    for (QTextBlock block = cursor.document()->findBlock(start); block.isValid() && block.position() < end;
         block = block.next()) {
        for (auto at = block.begin(); !at.atEnd(); ++at) {
            const QTextFragment fragment = at.fragment();
            // Fragments that only touch the selection do not count: one from 10 to 15 is left out
            // for a selection from 15 to 20.
            if (std::max(fragment.position(), start) < std::min(fragment.position() + fragment.length(), end))
                formats.append(fragment.charFormat());
        }
    }
    return formats.isEmpty() ? QList{cursor.charFormat()} : formats;
}

void RichDocument::SetLink(QTextCursor& cursor, const QString& address) const
{
    QTextCharFormat change = RichFormat::Linked(address);
    // An empty address takes the underline away and brings back the default colour.
    change.setFontUnderline(!address.isEmpty());
    change.setForeground(address.isEmpty() ? _defaultFormat.foreground() : QBrush(LinkColor));
    cursor.mergeCharFormat(change);
}

} // namespace pavilune
