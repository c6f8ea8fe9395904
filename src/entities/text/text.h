// A box of rich text on a page. It takes input only between Focus and DisableFocus.
#pragma once

#include "entities/entity.h"
#include "entities/text/text_overflow.h"
#include "platform/richtext/rich_content.h"

#include <QByteArrayView>
#include <QColor>
#include <QObject>

#include <memory>
#include <optional>

class QKeyEvent;
class QTextCharFormat;

namespace pavilune {

class RichEditBox;

enum class TextSetOptions { PlainText, Rtf };

class Text : public QObject, public Entity {
    Q_OBJECT

public:
    /// Empty, with a fresh id.
    Text();
    ~Text() override;

    static bool IsTextChunk(QByteArrayView type);
    /// Takes the data of a text chunk, with its text as ReadContent read it, when it did. Throws Error when the chunk
    /// is too short or its RTF cannot be read.
    void FromBuffer(QByteArrayView data, QByteArrayView type, const std::optional<RichContent>& content = {});
    /// The text of a chunk of RTF, read in `color`, which saves the UI thread that work. Nothing for any other chunk,
    /// and for one that FromBuffer must report. For any thread: the box lays it out on its own.
    static std::optional<RichContent> ReadContent(QByteArrayView data, QByteArrayView type, const QColor& color);

    RichEditBox& Box() const { return *_element; }

    void Focus();
    void DisableFocus();
    /// From now until the next UpdatePoints, element and geometry are as high as the text.
    void SetEditingHeight();
    /// Fixes the height at what is shown, which is never less than the text needs.
    void SetActualHeight();

    /// Also stretches the box between the margins, as high as the lines of `text`. UpdatePoints is left to the caller.
    void SetText(const QString& text);
    /// Throws Error for RTF that cannot be read, and then changes nothing.
    void SetRichValue(const QString& rtf);
    /// The whole text as RTF.
    QString GetValue() const;
    /// The whole text without formats. A carriage return ends each line, also the last.
    QString GetAsciiValue() const;
    QTextCharFormat GetFormat() const;
    bool IsEmpty() const;
    /// Whether the box has the top-left corner and the width of `rect`.
    bool IsText(const QRectF& rect) const;

    /// Shown on paper `from`, each letter takes the colour that it has on paper `to` (ColorHelper::Repapered), and so
    /// does what is typed next.
    void ShowOn(const QColor& from, const QColor& to);
    /// Runs a command of TextFormat, and gives the box the focus again.
    void FormatSelection(const QString& command, const QColor& value = {});

    /// Puts a line before the text. The box may overflow in turn.
    void Insert(TextSetOptions options, const QString& value);
    void InsertTextOverflow(const pavilune::TextOverflow& overflow);
    bool IsNewLineOverflow() const { return _textOverflow.IsNewLine(); }
    /// The line that was cut last. Take it before any wait, since the next Enter replaces it.
    pavilune::TextOverflow GetTextOverflow() const { return _textOverflow; }

    QGraphicsItem& Element() const override;
    EntityPtr Clone() const override;
    /// A TextSnapshot.
    std::shared_ptr<const EntitySnapshot> Snapshot() const override;
    void UpdatePoints() override;
    void Scale(const ScaleTransform& scale) override;

signals:
    void GettingFocus();
    /// A key was released, an input method put in text, or a format was applied.
    void TextChanged();
    /// The box reached the bottom of the page and cut its last line, which the receiver has to carry over.
    void TextOverflow();

private:
    void OnKeyDown(QKeyEvent* event);
    void OnKeyUp(const QKeyEvent* event);
    void SetHeight(double height);
    bool IsOverflow() const;
    void ProcessOverflow();

    std::unique_ptr<RichEditBox> _element;
    pavilune::TextOverflow _textOverflow;
    bool _followsText = false;
};

} // namespace pavilune
