/*
 * Turns commands into changes of character and paragraph formats, at a cursor copied from the box
 * when the object is made. A toggle first asks whether the selection already has the format, then
 * ChangeCharacters or ChangeParagraphs sets or clears it throughout. ScaleFont and ShowOn leave
 * the selection aside and work on the whole document. Beside the colour shown, Colored stores the
 * one that the user gave and its paper, which ShowOn reads back when the paper changes.
 */
#include "entities/text/text_format.h"

#include "base/color_helper.h"
#include "entities/text/text_builder.h"
#include "platform/richtext/rich_document.h"
#include "platform/richtext/rich_edit_box.h"

#include <QTextBlock>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <map>

namespace pavilune {
namespace {

// What the user gave a run, once another paper has shown it; neither is stored. Far above the rich text's own
// properties. An invalid colour is none, since a merge cannot take a property away.
constexpr int GivenColorProperty = QTextFormat::UserProperty + 0x100;
constexpr int GivenOnProperty = GivenColorProperty + 1;

/// `format`, shown on paper `from`, as it shows on paper `to`.
QTextCharFormat Repapered(const QTextCharFormat& format, const QColor& from, const QColor& to)
{
    // A property that was never set reads as an invalid colour, just like the "none" that Colored
    // writes, so both kinds of run are treated alike.
    std::optional<ColorHelper::GivenColor> given = ColorHelper::GivenOf(
        format.property(GivenColorProperty).value<QColor>(), format.property(GivenOnProperty).value<QColor>());
    // A run without a colour of its own is drawn black.
    const QColor shown = ColorHelper::Repapered(given, format.foreground().color(), from, to);
    return TextFormat::Colored(shown, given);
}

/// Nothing when the sizes are mixed.
std::optional<QTextCharFormat> OfOneSize(const QTextCursor& range)
{
    // FormatsOf has to give at least one format, also for a bare cursor, since minmax has no
    // result for an empty list.
    const QList<QTextCharFormat> formats = RichDocument::FormatsOf(range);
    const auto [smallest, largest] = std::ranges::minmax(formats, {}, &QTextCharFormat::fontPointSize);
    return smallest.fontPointSize() == largest.fontPointSize() ? std::optional(smallest) : std::nullopt;
}

QString TextToLink(const QString& text)
{
    // Decoding alone turns "%2F" into "/"; the replacements catch what was encoded twice, where
    // "%252F" has become "%2F".
    QString decoded = QUrl::fromPercentEncoding(text.toUtf8()).replace("%2F", "/").replace("%3A", ":");
    const bool hasScheme =
        decoded.startsWith("http://", Qt::CaseInsensitive) || decoded.startsWith("https://", Qt::CaseInsensitive);
    QUrl address(hasScheme ? decoded : "http://" + decoded);
    if (!address.isValid() || address.host().isEmpty())
        return decoded;
    if (address.path().isEmpty())
        address.setPath("/");
    // Only http and https get this far, so a port that is not needed is 80 for the one and 443 for
    // the other; -1 removes it.
    if (address.port() == (address.scheme() == "http" ? 80 : 443))
        address.setPort(-1);
    return address.adjusted(QUrl::NormalizePathSegments).toString();
}

} // namespace

QTextCharFormat TextFormat::Colored(const QColor& color, const std::optional<ColorHelper::GivenColor>& given)
{
    QTextCharFormat format;
    // Without its alpha, so letters are opaque whatever colour is passed in.
    format.setForeground(QColor(color.rgb()));
    format.setProperty(GivenColorProperty, given ? given->color : QColor());
    format.setProperty(GivenOnProperty, given ? given->paper : QColor());
    return format;
}

// The cursor is a copy. Its edits reach the document at once, but a format for the next typed
// letters reaches the box only when ChangeCharacters sets the cursor back.
TextFormat::TextFormat(RichEditBox& element) : _element(element), _selectedText(element.textCursor()) {}

void TextFormat::Format(const QString& command, const QColor& value)
{
    const std::map<QString, std::function<void()>> commands = {
        {"Bold", [&] { ToggleBold(); }},
        {"Italic", [&] { ToggleItalic(); }},
        {"Strikethrough", [&] { ToggleStrikethrough(); }},
        {"Underlined", [&] { ToggleUnderline(); }},
        {"AlignLeft", [&] { Align(Qt::AlignLeft); }},
        {"AlignCenter", [&] { Align(Qt::AlignHCenter); }},
        {"AlignRight", [&] { Align(Qt::AlignRight); }},
        {"FontIncrease", [&] { StepSize(1); }},
        {"FontDecrease", [&] { StepSize(-1); }},
        {"FontColor", [&] { ChangeCharacters(Colored(value)); }},
        {"BulletedList", [&] { ToggleList(ListType::Bullet); }},
        {"NumberedList", [&] { ToggleList(ListType::Arabic); }},
        {"IncreaseIndent", [&] { Indent(1); }},
        {"DecreaseIndent", [&] { Indent(-1); }},
        {"MakeLink", [&] { MakeLink(); }},
    };
    if (const auto found = commands.find(command); found != commands.end())
        found->second();
}

void TextFormat::ScaleFont(double scale)
{
    QTextCursor all = _element.Document().Range(0, _element.Document().Length());
    // A scale that is zero, negative, infinite or NaN changes nothing. Mixed sizes are left alone
    // because the merge would make them all one size.
    if (const auto format = OfOneSize(all); format && scale > 0 && std::isfinite(scale))
        RichDocument::MergeFormat(all, RichFormat::Sized(RichFormat::UnroundedSize(*format) * scale));
}

void TextFormat::ShowOn(const QColor& from, const QColor& to)
{
    RichDocument& document = _element.Document();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // Run by run, since each may have its own given colour. The list is a copy, so merging
        // formats does not disturb the loop.
        for (const QTextLayout::FormatRange& run : block.textFormats()) {
            QTextCursor range = document.Range(block.position() + run.start, block.position() + run.start + run.length);
            RichDocument::MergeFormat(range, Repapered(run.format, from, to));
        }
    }
    document.MergeDefaultFormat(Repapered(document.DefaultFormat(), from, to));
}

void TextFormat::Indent(int direction)
{
    ChangeParagraphs([direction](QTextBlockFormat& format) {
        // Rounded to whole twips, the unit of RTF. A step of 20 points is 400 twips; a step back
        // from a margin of 0 gives -400 and is held at 0.
        const double twips =
            (format.leftMargin() + direction * TabSpace * RichFormat::PixelsPerPoint) * RichFormat::TwipsPerPixel;
        format.setLeftMargin(std::max(std::round(twips), 0.0) / RichFormat::TwipsPerPixel);
        format.setTextIndent(0);
        format.setRightMargin(0);
        ListFormat list = RichFormat::ListOf(format);
        list.level += direction;
        RichFormat::SetList(format, list);
    });
}

void TextFormat::ToggleBold()
{
    QTextCharFormat change;
    // Any weight above normal counts as bold, such as medium. A partly bold selection becomes bold
    // throughout, and normal only at the next call.
    const bool isBold =
        AllCharacters([](const QTextCharFormat& format) { return format.fontWeight() > QFont::Normal; });
    change.setFontWeight(isBold ? QFont::Normal : QFont::Bold);
    ChangeCharacters(change);
}

void TextFormat::ToggleItalic()
{
    QTextCharFormat change;
    change.setFontItalic(!AllCharacters(&QTextCharFormat::fontItalic));
    ChangeCharacters(change);
}

void TextFormat::ToggleStrikethrough()
{
    QTextCharFormat change;
    change.setFontStrikeOut(!AllCharacters(&QTextCharFormat::fontStrikeOut));
    ChangeCharacters(change);
}

void TextFormat::ToggleUnderline()
{
    QTextCharFormat change;
    // The other way round from bold, italic and strikethrough: a partly underlined selection loses
    // its underline, which is added only where no letter has one.
    change.setFontUnderline(AllCharacters(std::not_fn(&QTextCharFormat::fontUnderline)));
    ChangeCharacters(change);
}

void TextFormat::Align(Qt::Alignment alignment)
{
    ChangeParagraphs([alignment](QTextBlockFormat& format) { format.setAlignment(alignment); });
}

void TextFormat::StepSize(int step)
{
    const auto format = OfOneSize(_selectedText);
    // Mixed sizes become 31 for a step in either direction. A single size moves by one and stops
    // at 1.
    ChangeCharacters(RichFormat::Sized(format ? std::max(format->fontPointSize() + step, 1.0) : TextBuilder::FontSize));
}

void TextFormat::ToggleList(ListType type)
{
    const bool isOn = std::ranges::all_of(
        Paragraphs(), [type](const QTextBlock& block) { return RichFormat::ListOf(block.blockFormat()).type == type; });
    ChangeParagraphs([=](QTextBlockFormat& format) {
        // Ending a numbered list resets the level to 0, while ending a bulleted one or switching
        // between the two keeps it.
        const int level = isOn && type == ListType::Arabic ? 0 : RichFormat::ListOf(format).level;
        RichFormat::SetList(format, {isOn ? ListType::None : type, level});
    });
}

void TextFormat::MakeLink()
{
    const QString text = _element.Document().PlainText(_selectedText.selectionStart(), _selectedText.selectionEnd());
    if (text.isEmpty())
        return;
    // One linked letter is enough: the whole selection then gets an empty address instead of a new
    // link.
    const bool hasLink = !AllCharacters(std::not_fn(&QTextCharFormat::isAnchor));
    _element.Document().SetLink(_selectedText, hasLink ? QString() : TextToLink(text.simplified()));
}

bool TextFormat::AllCharacters(const std::function<bool(const QTextCharFormat&)>& holds) const
{
    return std::ranges::all_of(RichDocument::FormatsOf(_selectedText), holds);
}

void TextFormat::ChangeCharacters(const QTextCharFormat& change)
{
    RichDocument::MergeFormat(_selectedText, change);
    // Without a selection the format is the cursor's own, for what it types next.
    _element.setTextCursor(_selectedText);
}

QList<QTextBlock> TextFormat::Paragraphs() const
{
    QList<QTextBlock> blocks;
    // The end counts as inside: with paragraphs at 0 and 6, a selection from 0 to 6 takes both. A
    // bare cursor thus has its own paragraph.
    for (QTextBlock block = _element.Document().findBlock(_selectedText.selectionStart());
         block.isValid() && block.position() <= _selectedText.selectionEnd(); block = block.next())
        blocks.append(block);
    return blocks;
}

void TextFormat::ChangeParagraphs(const std::function<void(QTextBlockFormat&)>& change)
{
    _selectedText.beginEditBlock();
    for (const QTextBlock& block : Paragraphs()) {
        // Starts from the paragraph's own format, because setBlockFormat replaces it whole and
        // would lose what `change` does not touch.
        QTextBlockFormat format = block.blockFormat();
        change(format);
        QTextCursor(block).setBlockFormat(format);
    }
    _selectedText.endEditBlock();
}

} // namespace pavilune
