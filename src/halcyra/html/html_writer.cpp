/*
 * Builds nested HTML blocks from a stream of text, pictures and breaks, each of which comes with
 * its format. Blocks open late: a break mostly closes tags and leaves a note in `_state`, and the
 * next content calls EnsureParagraph, which opens the section, table cells, list and paragraph
 * that its format asks for. `_tags` holds the open elements, and most decisions depend on which of
 * them is on top. Formats of a block pass on to its runs, so WithInheritedUndone states defaults
 * where a run lacks them. Close has to come last, to end what is still open.
 */
#include "halcyra/html/html_writer.h"

#include "halcyra/html/column_group.h"
#include "halcyra/html/css.h"
#include "halcyra/html/html_text_writer.h"
#include "halcyra/html/spans.h"
#include "halcyra/reading/text_encoding.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace halcyra {
namespace {

using Kind = TokenKind;
using enum Element;

constexpr int HeadingLevels = 6;

/// A block takes only those character formats that a later run in it can undo.
bool IsForBlock(const Token& token)
{
    return token.Is(TokenType::ParagraphFormat) || token.Is(Kind::Font) || token.Is(Kind::FontSize) ||
           token.Is(Kind::ForegroundColor);
}

/// Keeps a browser from folding a run of spaces into one.
QString AddNonBreaking(const QString& text, const FormatContext& format)
{
    const Token* font = format.Find(Kind::Font);
    const bool eastAsian = font && TextEncoding::IsEastAsian(font->As<Font>().codePage.value_or(0));
    QString kept = text;
    // Compares within the unchanged `text`, so in a run of three spaces the first stays plain and
    // both others are replaced. Looking at `kept` would miss the third, as the second would no
    // longer be a plain space.
    for (qsizetype i = 1; i < text.size(); ++i) {
        if (text[i] == u' ' && text[i - 1] == u' ')
            kept[i] = eastAsian ? u'\u2007' : u'\u00A0';
    }
    return kept;
}

QString TypeAttribute(NumberingType type)
{
    // The values of the enumerators serve as positions in the string. Other types give an empty
    // string, for which EnsureList writes no attribute, and the browser counts in plain numbers.
    const bool isKnown = type >= NumberingType::UpperRoman && type <= NumberingType::LowerLetter;
    return isKnown ? QString("1IiAa"[static_cast<int>(type)]) : QString();
}

// Copies the borders so that EnsureBorders can compare two sets of them regardless of order.
std::vector<Token> BordersOf(const FormatContext& format)
{
    std::vector<Token> borders;
    std::ranges::copy_if(format, std::back_inserter(borders), [](const Token& t) { return t.Is(Kind::Border); });
    return borders;
}

} // namespace

HtmlWriter::HtmlWriter(HtmlTextWriter& writer, RtfHtmlSettings settings)
    : _writer(writer), _settings(std::move(settings)), _tags(writer)
{}

void HtmlWriter::AddText(const FormatContext& format, const QString& text)
{
    // Left out before EnsureParagraph, so hidden text alone opens no paragraph.
    if (format.Has(Kind::Hidden))
        return;
    _startOfLine = false;
    EnsureParagraph(format);
    // Has to follow EnsureParagraph: what must be undone depends on the block in which the text
    // will stand.
    EnsureSpans(WithInheritedUndone(format), _tags, _writer);
    _tags.NoteContent();
    _writer.WriteString(AddNonBreaking(text, format));
}

void HtmlWriter::AddPicture(const FormatContext& format, const Picture& picture)
{
    _startOfLine = false;
    EnsureParagraph(format);
    // Asked for only after the paragraph is open, so a picture that is left out still leaves its
    // paragraph behind.
    const QString uri = _settings.imageUriGetter(picture);
    if (uri.isEmpty())
        return;
    _writer.WriteStartElement("img");
    if (picture.width.HasValue())
        _writer.Attr("width", Css::WholeNumber(picture.width.ToPx()));
    if (picture.height.HasValue())
        _writer.Attr("height", Css::WholeNumber(picture.height.ToPx()));
    _writer.Attr("src", uri).WriteEndElement();
    _tags.NoteContent();
}

// Tabs, attachments and unknown tokens return from within the switch. The others reach its end,
// where a new line begins and an indent that no paragraph has taken up is dropped.
void HtmlWriter::AddBreak(const FormatContext& format, TokenKind token, int count)
{
    switch (token) {
    case Kind::Tab:
        return WriteTab(format, count);
    case Kind::ObjectAttachment:
        EnsureParagraph(format);
        // The index grows with each attachment, so a renderer can match them by their order in the
        // document.
        return _settings.attachmentRenderer(_attachIndex++, _writer);
    case Kind::ParagraphBreak:
        EndParagraph(format);
        break;
    case Kind::LineBreak:
        WriteLineBreak(format);
        break;
    case Kind::CellBreak:
    case Kind::NestCell:
        EndCell(format);
        break;
    case Kind::RowBreak:
    case Kind::NestRow:
        _tags.EndUntil({Tr});
        // Checked again, because no row need be open when the break arrives.
        if (_tags.TopIs({Tr}))
            _tags.EndTag();
        _state = WriteState::Other;
        break;
    case Kind::SectionBreak:
    case Kind::PageBreak:
        // Opens a section if there is none, so that two breaks in a row still leave an empty
        // section between them. After a page break the next section opens at once, as it has to
        // carry the break; otherwise the next content opens it.
        EnsureSection();
        Close();
        if (token == Kind::PageBreak)
            EnsureSection(true);
        _state = WriteState::Other;
        break;
    case Kind::FootnoteBreak:
        EnsureSection();
        // Keeps just the outermost element, the section, so that the line stands directly in it.
        _tags.EndAllBut(1);
        _writer.WriteStartElement("hr").Attr("style", u"width:2in;border:0.5px solid black;margin-left:0");
        _writer.WriteEndElement();
        _state = WriteState::Other;
        break;
    default:
        return;
    }
    _startOfLine = true;
    _singleLineIndent.reset();
}

void HtmlWriter::EnsureCell(const FormatContext& format)
{
    // Forgets a paragraph start that is still due, so that a cell already open doesn't get a
    // paragraph element for plain content.
    _state = WriteState::Other;
    EnsureParagraph(format);
}

void HtmlWriter::Close()
{
    // Ends the section too, so content that follows starts a new one.
    _tags.EndAllBut(0);
}

void HtmlWriter::EndParagraph(const FormatContext& format)
{
    // A paragraph without any text has to be opened before it can end, or empty lines would
    // vanish.
    EnsureParagraph(format);
    _tags.EndSpans();
    _tags.KeepTrailingLine();
    if (_tags.TopIs({Li})) {
        // The item stays open, in case a deeper list follows.
        _state = WriteState::NeedListEnd;
        return;
    }
    // A cell's first paragraph is the cell itself, which may hold more, so only EndCell closes it.
    // The state makes the next paragraph in the cell get an element of its own.
    if (!_tags.TopIs({Td}))
        _tags.EndTag();
    if (_tags.TopIs({Td}))
        _state = WriteState::NeedParagraphStart;
}

void HtmlWriter::EndCell(const FormatContext& format)
{
    // The last list item has ended, so the cell's mark closes one more paragraph, after the list.
    // Without this step EnsureParagraph would treat that paragraph by its format alone.
    if (_state == WriteState::NeedListEnd && _tags.Count(Td) > 0) {
        _tags.EndUntil({Td});
        WriteBlock(P, format);
    } else {
        // Also opens a cell that got no content, so that later cells of the row stay in their
        // columns.
        EnsureParagraph(format);
    }
    // Outside a table there is no cell to end, and the break counts as the end of a paragraph.
    if (_tags.Count(Td) == 0)
        return EndParagraph(format);
    _tags.EndUntil({Td});
    _tags.EndTag();
    _state = WriteState::Other;
}

void HtmlWriter::WriteLineBreak(const FormatContext& format)
{
    EnsureSection();
    // Directly in a div outside a table, a line break can stand without a paragraph.
    if (format.inTable || !_tags.TopIs({Div}))
        EnsureParagraph(format);
    _tags.WriteLineBreak();
}

void HtmlWriter::WriteTab(const FormatContext& format, int count)
{
    EnsureSection();
    const bool atStart = std::exchange(_startOfLine, false);
    // No paragraph is open yet, so the tab becomes the first-line indent of the one to come.
    // EnsureParagraph picks it up. A second tab finds `_startOfLine` cleared and is written as a
    // span.
    if (atStart && _tags.Top().Type() == TagType::Section) {
        const UnitValue indent = format.TryGetValue<UnitValue>(Kind::FirstLineIndent).value_or(UnitValue());
        _singleLineIndent = format.GetTab(count, defaultTabWidth, indent).position;
        return;
    }
    EnsureParagraph(format);
    const UnitValue step = defaultTabWidth.HasValue() ? defaultTabWidth : FormatContext::StandardTabWidth;
    // At the start of a line the tab stop's position is also the width needed. Further on, the
    // width of the text before it is unknown, so each tab counts as a full step: two tabs of 720
    // twips take 1440.
    const UnitValue width = atStart ? format.GetTab(count, defaultTabWidth).position : step * count;
    const QString style = "display:inline-block;width:" + Css::Number(width.ToPx()) + "px";
    _writer.WriteStartElement("span").Attr("style", style).WriteEndElement();
}

void HtmlWriter::EnsureSection(bool onNewPage)
{
    // Any open element implies a section, since sections are the outermost blocks.
    if (!_tags.IsEmpty())
        return;
    TagContext section = _tags.NewTag(Div);
    if (onNewPage)
        section.Add(Kind::PageBreak);
    // Set on the section so that its content inherits it. WithInheritedUndone goes back to the
    // same font.
    if (defaultFont)
        section.Add({Kind::Font, *defaultFont});
    _tags.WriteTag(std::move(section));
}

void HtmlWriter::EnsureParagraph(const FormatContext& format)
{
    // The pending indent joins a copy of the format, and the method calls itself once with it.
    // exchange empties the member before that call, which ends the recursion.
    if (_singleLineIndent) {
        FormatContext indented = format;
        indented.Add({Kind::FirstLineIndent, *std::exchange(_singleLineIndent, std::nullopt)});
        return EnsureParagraph(indented);
    }
    const TagContext* block = _tags.Block();
    // A paragraph can go on only while no break has asked for a new one. In a table, the number of
    // open cells must match the depth too: text at depth 2 with one cell open still needs the
    // inner table.
    const bool isOpen = block && block->Type() == TagType::Paragraph && _state == WriteState::Other;
    if (isOpen && (!format.inTable || _tags.Count(Td) == format.TableDepth()))
        return;

    // Works from the outside in: section, then cells, then the list or paragraph. Each step relies
    // on the one before.
    EnsureSection();
    if (format.inTable)
        EnsureTables(format);
    const int outline = format.TryGetValue<int>(Kind::OutlineLevel).value_or(-1);
    // A list item stays an item even if it has an outline level.
    if (format.IsListItem()) {
        EnsureList(format);
        WriteBlock(Li, format);
    } else {
        // Ends the list but keeps `_listPositions`, so a later item of the same list goes on
        // counting after this paragraph.
        _lastListLevel.reset();
        _tags.EndUntil({Div, Td});
        if (outline >= 0 && outline < HeadingLevels) {
            // Depends on H1 to H6 being consecutive: outline level 2 becomes H3.
            WriteBlock(static_cast<Element>(static_cast<int>(H1) + outline), format);
        } else if (_tags.TopIs({Div})) {
            EnsureBorders(format);
            WriteBlock(P, format);
        } else if (_state != WriteState::Other) {
            // Only a cell's first paragraph stands in the cell itself.
            WriteBlock(P, format);
        }
    }
    _state = WriteState::Other;
}

void HtmlWriter::EnsureTables(const FormatContext& format)
{
    const int depth = format.TableDepth();
    // Each turn opens a cell one level further in. From a bare section at depth 2, the first turn
    // writes table, row and cell, and the second writes the same within that cell.
    while (_tags.Count(Td) < depth) {
        // Closes paragraphs and lists first, as a table or cell must not end up inside them.
        _tags.EndUntil({Div, Table, Tr, Tbody, Thead, Td});
        if (_tags.Count(Table) < depth) {
            // The cell that holds the nested table.
            if (_tags.TopIs({Table, Tbody, Thead}))
                _tags.WriteTag(Tr);
            if (_tags.TopIs({Tr}))
                _tags.WriteTag(Td);
        }
        OpenCell(format);
    }
    // Back from a nested table: at depth 1 with two tables open, the inner one ends here.
    while (_tags.Count(Table) > depth) {
        _tags.EndUntil({Table});
        _tags.EndTag();
    }
}

void HtmlWriter::OpenCell(const FormatContext& format)
{
    // On top of a div or cell there is no table to continue, so a new one starts. Its column group
    // has to follow at once, since HTML wants it before the rows.
    if (_tags.TopIs({Div, Td})) {
        _tags.WriteTag(Table, format, [](const Token& t) { return t.Is(Kind::CellSpacing) || t.Is(Kind::RowLeft); });
        WriteColumnGroup(format, _writer);
    }
    if (format.Has(Kind::HeaderRow)) {
        // A thead can't stand in a tbody, so that ends first. When a row is already open, neither
        // test applies and the cell just joins that row.
        if (_tags.TopIs({Tbody}))
            _tags.EndTag();
        if (_tags.TopIs({Table}))
            _tags.WriteTag(Thead);
    } else if (_tags.TopIs({Thead})) {
        // The first ordinary row after the header rows moves on to the body.
        _tags.EndTag();
        _tags.WriteTag(Tbody);
    }
    if (!_tags.TopIs({Tr}))
        _tags.WriteTag(Tr);

    WriteBlock(Td, format);
    // Top is now the new cell. Its start tag must still be open here, as Attr throws otherwise.
    if (const auto& cell = _tags.Top().cell; cell && cell->colSpan > 1)
        _writer.Attr("colspan", QString::number(cell->colSpan));
    // The cell itself serves as its first paragraph, so none is due.
    _state = WriteState::Other;
}

void HtmlWriter::EnsureList(const FormatContext& format)
{
    const ListKey key{format.TryGetValue<int>(Kind::ListStyleId).value_or(1),
                      format.TryGetValue<int>(Kind::ListLevelNumber).value_or(0)};
    // Compares the item with `_lastListLevel`, so it has to run before that is overwritten.
    LeaveListItems(key);
    _lastListLevel = key;
    const NumberingType type = format.ListNumbering();
    const Element container = type == NumberingType::Bullet ? Ul : Ol;
    // Old-style lists all have the same key, so bullets must not use up the numbers of a list that follows.
    const qint64 first = format.TryGetValue<int>(Kind::NumberingStart).value_or(1);
    // The entry starts one below the first number because it is raised before use: a start of 5
    // stores 4 and yields 5, then 6. try_emplace leaves an existing entry alone, so later items
    // count on.
    const qint64 number = container == Ol ? ++_listPositions.try_emplace(key, first - 1).first->second : 0;

    if (_tags.TopIs({container}))
        return;
    // The list on top is of the other kind, bullets instead of numbers or the reverse, so it ends
    // and a new one takes its place.
    if (_tags.Top().IsList())
        _tags.EndTag();
    _tags.WriteTag(container, WithInheritedUndone(format), IsForBlock);
    if (const QString letter = TypeAttribute(type); !letter.isEmpty())
        _writer.Attr("type", letter);
    // Needed when a list resumes after other content, for example at 4. A browser starts at 1 by
    // itself.
    if (number > 1)
        _writer.Attr("start", QString::number(number));
}

/// Closes the items and lists that an item at `key` does not stand in.
void HtmlWriter::LeaveListItems(ListKey key)
{
    if (!_lastListLevel || _lastListLevel->list != key.list)
        return _tags.EndUntil({Div, Td});

    _tags.EndUntil({Div, Ul, Ol, Li, Td});
    // Each round closes an item and the list around it. From level 2 back to level 0, two rounds
    // leave the outermost item on top, and the test after the loop closes that one too.
    for (int level = _lastListLevel->level; level > key.level && _tags.TopIs({Li, Ul, Ol}); --level) {
        if (_tags.TopIs({Li}))
            _tags.EndTag();
        _tags.EndTag();
    }
    // For a deeper item this doesn't apply: the previous item stays open, and the new list nests
    // inside it.
    if (key.level <= _lastListLevel->level && _state == WriteState::NeedListEnd && _tags.TopIs({Li}))
        _tags.EndTag();
    if (key.level < _lastListLevel->level) {
        const ListKey deepest{key.list, std::numeric_limits<int>::max()};
        // Drops the counters of deeper levels in the same list, so that sublists of the next item
        // start again. This depends on keys sorting by list first and then by level.
        _listPositions.erase(_listPositions.upper_bound(key), _listPositions.upper_bound(deepest));
    }
}

/// Paragraphs in a row that have the same borders share one div, which draws them.
void HtmlWriter::EnsureBorders(const FormatContext& format)
{
    const std::vector<Token> wanted = BordersOf(format);
    const std::vector<Token> present = BordersOf(_tags.Top().own);
    // Two empty sets match as well, so a paragraph without borders goes straight into the section.
    if (std::ranges::is_permutation(wanted, present))
        return;
    // Only a div written below has borders, so this can't end the section itself.
    if (!present.empty())
        _tags.EndTag();
    if (!wanted.empty()) {
        _tags.WriteTag(Div, format, [](const Token& token) {
            return token.Is(Kind::Border) || token.Is(Kind::ParaBackgroundColor) || token.Is(Kind::LeftIndent) ||
                   token.Is(Kind::RightIndent);
        });
    }
}

void HtmlWriter::WriteBlock(Element element, const FormatContext& format)
{
    // Row and cell formats pass as well, for the table cells written through here. Formats that
    // the filter holds back are left to the spans around the text.
    _tags.WriteTag(element, WithInheritedUndone(format), [](const Token& token) {
        return IsForBlock(token) || token.Is(TokenType::RowFormat) || token.Is(TokenType::CellFormat);
    });
}

/// A block carries the formats of its first run. Whatever follows without them has to state the defaults.
FormatContext HtmlWriter::WithInheritedUndone(FormatContext format) const
{
    // Needs an open block, which the callers provide through EnsureSection or EnsureParagraph.
    const FormatContext& inherited = _tags.Block()->allParagraph;
    // If a paragraph's first run is red, the paragraph is red, and a later run without a color
    // would turn red too. It gets black instead.
    const auto leaks = [&](Kind kind) { return inherited.Has(kind) && !format.Has(kind); };
    if (leaks(Kind::FontSize))
        format.Add({Kind::FontSize, TagContext::DefaultFontSize});
    if (leaks(Kind::ForegroundColor))
        format.Add({Kind::ForegroundColor, ColorValue::Black()});
    if (leaks(Kind::Font) && defaultFont)
        format.Add({Kind::Font, *defaultFont});
    if (leaks(Kind::TextAlign))
        format.Add({Kind::TextAlign, TextAlignment::Left});
    return format;
}

} // namespace halcyra
