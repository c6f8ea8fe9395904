/*
 * Keeps a rich-text element and the geometry of a page entity in step while text is read, typed,
 * cut and saved. Geometry normally leads, and UpdatePoints hands its width and height to the
 * element. SetEditingHeight turns this round: while _followsText is set, a new size of the
 * document sets the height of the geometry. ProcessOverflow, run after Enter and after Insert,
 * cuts the last line at the bottom of the page into _textOverflow and signals; InsertTextOverflow
 * puts such a line at the top of a box, which may then cut one in turn.
 */
#include "entities/text/text.h"

#include "entities/entity_ids.h"
#include "entities/text/text_builder.h"
#include "entities/text/text_format.h"
#include "entities/text/text_snapshot.h"
#include "platform/richtext/rich_document.h"
#include "platform/richtext/rich_edit_box.h"
#include "platform/richtext/rich_text_layout.h"
#include "platform/richtext/rtf.h"
#include "platform/ui/theme.h"
#include "setting/settings.h"
#include "storage/chunks/reader.h"

#include <QKeyEvent>

#include <algorithm>

namespace pavilune {
namespace {

static_assert(RichTextLayout::LineHeight == LineHeight && RichFormat::DefaultSize == TextBuilder::FontSize,
              "Typed lines must fall on the lines of ruled paper.");

// The names must be ones that TextFormat::Format knows, since OnKeyDown accepts the key whether or
// not a command ran.
constexpr std::pair<QKeySequence::StandardKey, const char*> StyleKeys[]{
    {QKeySequence::Bold, "Bold"}, {QKeySequence::Italic, "Italic"}, {QKeySequence::Underline, "Underlined"}};

/// Older files hold plain text.
bool IsPlainTextChunk(QByteArrayView type)
{
    return type == "sTXT" || type == "sTEX";
}

struct TextChunk {
    EntityGeometry geometry;
    QString text;
};

// Reads in the order that TextSnapshot::ToBuffer writes. Only "rRTF" has an angle between
// rectangle and text; looking for one in another chunk would take the first bytes of its text.
TextChunk ReadChunk(QByteArrayView data, QByteArrayView type)
{
    Reader reader(data);
    TextChunk chunk;
    chunk.geometry.SetBoundingRectangle(reader.Bytes2Rect());
    if (type == "rRTF")
        chunk.geometry.rotateAngle = reader.Bytes2Int();
    chunk.text = reader.Bytes2String();
    return chunk;
}

} // namespace

Text::Text() : Entity(EntityIds::NextTextId()), _element(TextBuilder::Build())
{
    connect(_element.get(), &RichEditBox::KeyDown, this, &Text::OnKeyDown);
    connect(_element.get(), &RichEditBox::KeyUp, this, &Text::OnKeyUp);
    connect(_element.get(), &RichEditBox::TextComposed, this, &Text::TextChanged);
    connect(_element.get(), &RichEditBox::GettingFocus, this, &Text::GettingFocus);
    connect(&_element->Document().Layout(), &RichTextLayout::documentSizeChanged, this, [this](QSizeF size) {
        if (_followsText)
            SetHeight(size.height());
    });
}

Text::~Text()
{
    // The element dies before the QObject base drops the connections, so its last signals could
    // still arrive here. The disconnect covers the element's own signals but not those of the
    // layout, whose handler is stilled by the flag.
    _followsText = false;
    _element->disconnect(this);
}

bool Text::IsTextChunk(QByteArrayView type)
{
    return type == "sRTF" || type == "rRTF" || IsPlainTextChunk(type);
}

void Text::FromBuffer(QByteArrayView data, QByteArrayView type, const std::optional<RichContent>& content)
{
    const TextChunk chunk = ReadChunk(data, type);
    Geometry().SetBoundingRectangle(chunk.geometry.GetBoundingRectangle());
    Geometry().rotateAngle = chunk.geometry.rotateAngle;
    // Of an older chunk's rectangle only the top counts, since SetText sets the rest anew.
    if (IsPlainTextChunk(type))
        SetText(chunk.text);
    UpdatePoints();
    // Only now that the box has its width, which saves laying the text out twice.
    if (content)
        _element->Document().SetContent(*content);
    else if (!IsPlainTextChunk(type) && !chunk.text.isEmpty())
        SetRichValue(chunk.text);
}

std::optional<RichContent> Text::ReadContent(QByteArrayView data, QByteArrayView type, const QColor& color)
try {
    if (IsPlainTextChunk(type))
        return std::nullopt;
    const TextChunk chunk = ReadChunk(data, type);
    if (chunk.text.isEmpty())
        return std::nullopt;
    // As wide as the box that FromBuffer makes, which decodes its pictures no larger than they show.
    const qreal width = std::max(TextSnapshot::LayoutWidth(chunk.geometry) - 2 * TextBuilder::Padding, 1.0);
    return ReadRtf(chunk.text, RichDocument::DefaultFormatOf(TextBuilder::FontSize, color), width);
} catch (const std::exception&) {
    // FromBuffer then gets no content, parses the same RTF again and throws to its own caller.
    return std::nullopt;
}

void Text::Focus()
{
    _element->SetEditable(true);
    // The accent, which is blue, and lighter on dark paper.
    _element->SetBorderColor(Theme::Colors().accent);
    _element->Focus();
}

void Text::DisableFocus()
{
    _element->SetEditable(false);
}

void Text::SetEditingHeight()
{
    _element->SetHeight(std::nullopt);
    SetHeight(_element->ActualHeight());
    _followsText = true;
}

void Text::SetActualHeight()
{
    SetHeight(_element->ActualHeight());
    UpdatePoints();
}

/// The box turns about its centre, so a rotated one has to move for its text to stay where it is.
void Text::SetHeight(double height)
{
    EntityGeometry& geometry = Geometry();
    QRectF rect = geometry.GetBoundingRectangle();
    if (rect.height() == height)
        return;
    // Half the growth is how far the centre sinks when the top stays. From 100 to 140 high that is
    // (0, 20): at angle 0 the rectangle needs no shift, at 90 degrees the growth maps to (-20, 0)
    // and the rectangle shifts by (-20, -20).
    const QPointF growth(0, (height - rect.height()) / 2);
    rect.setHeight(height);
    geometry.SetBoundingRectangle(rect.translated(QTransform().rotate(geometry.rotateAngle).map(growth) - growth));
    // Not Text::UpdatePoints, which would clear _followsText and so end the growth with the first
    // new line.
    Entity::UpdatePoints();
}

void Text::SetText(const QString& text)
{
    // Raised by the padding, so that the first line itself begins at the old top. Text with two
    // line feeds gets three lines of height plus 34 of padding, and empty text still gets one
    // line.
    const double top = Geometry().GetBoundingRectangle().top() - TextBuilder::Padding;
    const double height = double(text.count('\n') + 1) * LineHeight + 2 * TextBuilder::Padding;
    Geometry().SetBoundingRectangle({RedLineOffset, top, SettingsCurrent::PaddedWidth(), height});
    // The width first, so that the text is laid out once, in the lines that it keeps, and not first in lines of a
    // character or two, which for a long text take far more time and memory than the text itself.
    _element->setTextWidth(TextSnapshot::LayoutWidth(Geometry()));
    _element->textCursor().insertText(QString(text).replace("&nbsp;", " ").replace("\r\n", "\n"));
}

void Text::SetRichValue(const QString& rtf)
{
    _element->Document().SetRtf(rtf);
}

QString Text::GetValue() const
{
    return _element->Document().Rtf();
}

QString Text::GetAsciiValue() const
{
    return _element->Document().PlainText().replace('\n', '\r') + '\r';
}

QTextCharFormat Text::GetFormat() const
{
    return TextFormat(*_element).GetCharacterFormat();
}

bool Text::IsEmpty() const
{
    return _element->Document().isEmpty();
}

bool Text::IsText(const QRectF& rect) const
{
    const QRectF own = Geometry().GetBoundingRectangle();
    return own.x() == rect.x() && own.y() == rect.y() && own.width() == rect.width();
}

void Text::ShowOn(const QColor& from, const QColor& to)
{
    TextFormat(*_element).ShowOn(from, to);
}

void Text::FormatSelection(const QString& command, const QColor& value)
{
    TextFormat(*_element).Format(command, value);
    Focus();
    emit TextChanged();
}

void Text::Insert(TextSetOptions options, const QString& value)
{
    RichDocument& document = _element->Document();
    // Taken before the insertion, during which a box that follows its text already grows; the new
    // line would then count twice.
    const double height = Geometry().GetBoundingRectangle().height();
    QTextCursor cursor(&document);
    if (options == TextSetOptions::PlainText)
        cursor.insertText(value);
    else
        document.InsertParagraphs(cursor, value);
    _element->setTextCursor(cursor);

    SetHeight(std::max(height + LineHeight, document.size().height()));
    UpdatePoints();
    ProcessOverflow();
}

void Text::InsertTextOverflow(const pavilune::TextOverflow& overflow)
{
    if (overflow.IsNewLine()) {
        Insert(TextSetOptions::PlainText, "\n");
        // Insert leaves the cursor behind the line break, so it goes back to the start, onto the
        // new empty line.
        _element->setTextCursor(QTextCursor(&_element->Document()));
    } else {
        Insert(TextSetOptions::Rtf, overflow.richText);
    }
}

bool Text::IsOverflow() const
{
    // One line is kept free at the bottom: on a page 1000 high the box overflows once its
    // unrotated bottom reaches 1000 less LineHeight.
    const double bottom = Geometry().GetBoundingRectangle().top() + _element->ActualHeight();
    return bottom + LineHeight >= SettingsCurrent::PageSize().height();
}

void Text::ProcessOverflow()
{
    RichDocument& document = _element->Document();
    const int end = document.Length();
    QTextCursor range = document.Range(end - 1, end - 1);
    // A table cannot be taken apart line by line.
    if (!IsOverflow() || range.currentTable())
        return;
    // A line here is one as laid out, so a wrapped paragraph loses only its last row.
    range.movePosition(QTextCursor::StartOfLine);
    const int start = range.position();
    // Copied before the removal and complete before the signal, whose receiver then finds the line
    // here and the box already shortened.
    _textOverflow = {document.Rtf(start, end), document.PlainText(start, end) + '\n'};
    document.Range(start, end).removeSelectedText();
    // A box that has just taken in a line must not grow on beyond the page.
    if (!_followsText) {
        SetHeight(document.size().height());
        UpdatePoints();
    }
    emit TextOverflow();
}

void Text::OnKeyDown(QKeyEvent* event)
{
    for (const auto& [keys, command] : StyleKeys) {
        if (event->matches(keys)) {
            FormatSelection(command, {});
            return event->accept();
        }
    }
    if (event->key() != Qt::Key_Tab && event->key() != Qt::Key_Backtab)
        return;
    // Shift+Tab can arrive as Backtab or as Tab with the Shift modifier; both step back.
    const bool isBack = event->key() == Qt::Key_Backtab || event->modifiers().testFlag(Qt::ShiftModifier);
    TextFormat(*_element).Indent(isBack ? -1 : 1);
    event->accept();
}

void Text::OnKeyUp(const QKeyEvent* event)
{
    // On release the line break is already in the text, so the height tested includes the new
    // line. The cut comes before TextChanged, whose receivers thus see what is left.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        ProcessOverflow();
    emit TextChanged();
}

QGraphicsItem& Text::Element() const
{
    return *_element;
}

EntityPtr Text::Clone() const
{
    auto clone = std::make_shared<Text>();
    clone->Geometry() = Geometry();
    clone->UpdatePoints();
    clone->SetRichValue(GetValue());
    return clone;
}

std::shared_ptr<const EntitySnapshot> Text::Snapshot() const
{
    const RichDocument& document = _element->Document();
    // RTF that the document already has is reused; otherwise the snapshot takes the content and
    // writes the RTF when it is first asked for.
    if (const auto& rtf = document.WrittenRtf())
        return std::make_shared<TextSnapshot>(Geometry(), *rtf);
    return std::make_shared<TextSnapshot>(Geometry(), ContentOf(document, 0, document.Length()));
}

void Text::UpdatePoints()
{
    // Cleared before the width is set: that lays the text out anew, and the layout's signal would
    // otherwise overwrite the geometry's height.
    _followsText = false;
    if (const int width = TextSnapshot::LayoutWidth(Geometry()); _element->textWidth() != width)
        _element->setTextWidth(width);
    _element->SetHeight(Geometry().GetBoundingRectangle().height());
    Entity::UpdatePoints();
}

void Text::Scale(const ScaleTransform& scale)
{
    // The box takes both factors, the font only the horizontal one: with scaleX 2 and scaleY 1,
    // text of size 10 goes to 20 in a box of unchanged height.
    Geometry().TransformP1P2(scale.Matrix());
    UpdatePoints();
    TextFormat(*_element).ScaleFont(scale.scaleX);
}

} // namespace pavilune
