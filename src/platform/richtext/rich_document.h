// The text of a RichEditBox with its layout. It needs no box: a worker makes one of its own from the box's RTF,
// width and padding, and finds every character where the box has it. A document never leaves the thread that made
// it, since its layout holds that thread's fonts; its text goes to another as a RichContent or as RTF.
#pragma once

#include "platform/richtext/rich_content.h"
#include "platform/richtext/rich_format.h"

#include <QTextCursor>
#include <QTextDocument>

#include <optional>

namespace pavilune {

class RichTextLayout;

class RichDocument : public QTextDocument {
public:
    explicit RichDocument(QObject* parent = nullptr);

    const RichTextLayout& Layout() const { return *_layout; }

    /// The size and colour of text that brings none of its own. An empty document takes them at once.
    void SetDefaultFormat(qreal size, const QColor& color);
    /// Adds to the format of text that brings none of its own, in the same way.
    void MergeDefaultFormat(const QTextCharFormat& format);
    /// What SetDefaultFormat gives, for reading RTF on another thread as SetRtf reads it.
    static QTextCharFormat DefaultFormatOf(qreal size, const QColor& color);
    const QTextCharFormat& DefaultFormat() const { return _defaultFormat; }

    /// Without the end of the last paragraph.
    int Length() const { return characterCount() - 1; }
    /// A cursor that selects from `start` to `end`, as far as there is text.
    QTextCursor Range(int start, int end);

    /// With a line feed for each line break, and between paragraphs and cells.
    QString PlainText() const { return PlainText(0, Length()); }
    QString PlainText(int start, int end) const;

    /// Written once after each change.
    QString Rtf() const;
    /// What Rtf has written since the last change, if it has.
    const std::optional<QString>& WrittenRtf() const { return _rtf; }
    QString Rtf(int start, int end) const;

    /// These throw Error for what cannot be read, and then change nothing. SetRtf also forgets the steps of undo.
    void SetRtf(const QString& rtf);
    /// As SetRtf, with RTF that was read already, as ReadRtf reads it with the default format.
    void SetContent(const RichContent& content);
    void InsertRtf(QTextCursor& cursor, const QString& rtf);
    /// Like InsertRtf, but the text behind the cursor always goes on in a paragraph of its own.
    void InsertParagraphs(QTextCursor& cursor, const QString& rtf);

    /// Whether a picture in the text can't be shown completely. Its file is kept all the same.
    bool HasDamagedPictures() const;

    /// Changes the selected characters and the empty paragraphs among them, or else what `cursor` will type next.
    static void MergeFormat(QTextCursor& cursor, const QTextCharFormat& change);
    /// The formats of the selected characters, or else that of what `cursor` will type next.
    static QList<QTextCharFormat> FormatsOf(const QTextCursor& cursor);

    /// Links the selection to `address` and gives it the look of a link; an empty address undoes both.
    void SetLink(QTextCursor& cursor, const QString& address) const;

private:
    /// The width of the lines that a picture may fill, or 0 for any.
    qreal TextAreaWidth() const;

    RichTextLayout* _layout;
    QTextCharFormat _defaultFormat = RichFormat::Plain();
    mutable std::optional<QString> _rtf;
};

} // namespace pavilune
