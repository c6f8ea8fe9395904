/*
 * Walks the token tree depth first and turns it into calls on the writer. ToHtml hands over the
 * defaults, walks the body, writes footnotes until none are left, and then closes the writer. Each
 * group walked has its own copy of the formats, so its changes do not reach the enclosing group,
 * while pending tabs, footnotes and their counter are shared by the whole walk. TakeNext sorts the
 * tokens: formats change the context, content goes to the writer after BeginContent, and groups
 * and tables lead back into ToHtmlGroup.
 */
#include "halcyra/interpreting/interpreter.h"

#include "halcyra/interpreting/i_html_writer.h"
#include "halcyra/interpreting/table.h"
#include "halcyra/reading/document.h"
#include "halcyra/rtf_error.h"
#include "halcyra/rtf_limits.h"
#include "halcyra/tokens/cell_token.h"
#include "halcyra/tokens/links.h"

#include <QScopeGuard>

#include <iterator>
#include <utility>

namespace halcyra {
namespace {

using Kind = TokenKind;

/// A list level that hangs its marker out this far, or further, is not meant to be obeyed.
constexpr UnitValue AbsurdIndent = UnitValue::Twips(-1440);

// Pads to two digits: 3 gives footnote03 and 100 gives footnote100. The link at the reference and
// the bookmark at the note both come from here, so they match.
QString FootnoteId(int number)
{
    return QString("footnote%1").arg(number, 2, 10, QChar(u'0'));
}

bool IsMarkedIgnorable(const Group& group)
{
    return !group.contents.empty() && group.contents.front().Is(Kind::IgnoreUnrecognized);
}

// Joins all the text first, since a field's instructions may be split over several runs. The link
// goes into the enclosing group's formats, so it covers what follows there and ends with that
// group. Text that yields no link adds nothing.
void AddLink(const Group& instructions, FormatContext& format)
{
    QString text;
    instructions.Flatten(std::not_fn(IsMarkedIgnorable), [&](const Token& token) {
        if (token.Is(Kind::Text))
            text += token.As<QString>();
    });
    if (auto link = HyperlinkToken::FromField(text))
        format.Add({Kind::Hyperlink, std::move(*link)});
}

void AddBookmark(const Group& mark, FormatContext& format)
{
    const Token* id = mark.Find(Kind::Text);
    const bool start = mark.HasDestination(Kind::BookmarkStart);
    format.Add({Kind::Bookmark, BookmarkToken{id ? id->As<QString>() : QString(), start}});
}

void TakeCell(std::span<const Token>& tokens, const Group& group, FormatContext& format)
{
    // Searches from the back, because the next cell builds on the latest one. A failed search has
    // a base() equal to begin(), which a match cannot have, as base() stands one behind the match.
    const auto last = std::ranges::find(std::reverse_iterator(format.end()), std::reverse_iterator(format.begin()),
                                        Kind::Cell, &Token::Kind);
    const CellToken* previous = last.base() == format.begin() ? nullptr : &last->As<CellToken>();
    if (previous && previous->index + 1 >= Limits::CellsInRow)
        throw RtfError("A table of the document has too many cells in a row.");
    const bool isRow = group.role == Group::Role::Row;
    // Table's Assemble puts the column boundaries in front of each row, and they must stay the
    // first token for this to work.
    const ColumnBoundaries* table = isRow ? &group.contents.front().As<ColumnBoundaries>() : nullptr;
    format.Add({Kind::Cell, CellToken::Take(tokens, table, previous)});
}

} // namespace

void Interpreter::ToHtml()
{
    ToHtmlGroup(ReadHeader(), {}, true);
    // A footnote may hold footnotes of its own.
    while (!_footnotes.empty())
        RenderFootnotes({});
    _html.Close();
}

/// Gives the writer the document's defaults, and returns the body.
Group Interpreter::ReadHeader()
{
    Group body;
    for (const Token& token : _document.contents) {
        // A group is judged by its destination, so a header group is dropped whole, while a group
        // without a destination stays in the body.
        const Token* word = token.Is(Kind::Group) ? token.As<Group>().Destination() : &token;
        if (token.Is(Kind::DefaultFontRef) && !_document.fontTable.empty()) {
            // A default that names a font missing from the table falls back to the first font.
            const int id = _document.fontTable.contains(token.As<int>()) ? token.As<int>() : _document.firstFont;
            _html.defaultFont = std::make_shared<const Font>(_document.fontTable.at(id));
        } else if (token.Is(Kind::DefaultTabWidth)) {
            _html.defaultTabWidth = token.As<UnitValue>();
        } else if (!word || !word->Is(TokenType::HeaderTag)) {
            body.contents.push_back(token);
        }
    }
    return body;
}

// `format` is this group's own copy, and its address stays on _inputStyle during the walk so that
// AddBreak can reach it. The copy is returned because WriteTable may pass it on to the next row.
FormatContext Interpreter::ToHtmlGroup(const Group& group, FormatContext format, bool render)
{
    // Only an ignorable group with an unrecognized destination is skipped; one whose destination
    // is known is walked even when it carries the mark.
    if (IsMarkedIgnorable(group) && group.HasDestination(Kind::Generic))
        return format;
    // The stack grows with each recursive call, so its size is the depth of the recursion and this
    // test bounds it.
    if (_inputStyle.size() >= Limits::WalkDepth)
        throw RtfError("The document's groups and tables are nested too deeply.");
    _inputStyle.push_back(&format);
    // Runs on a throw as well, so no pointer to a `format` that is gone stays on the stack.
    const auto leave = qScopeGuard([this] { _inputStyle.pop_back(); });

    if (group.role == Group::Role::Row) {
        // A row that states boundaries starts without the cells handed down to it; a row without
        // any keeps them.
        if (group.Find(Kind::RightCellBoundary))
            format.Remove(Kind::Cell);
        format.Remove(Kind::NestingLevel);
    }
    for (std::span<const Token> tokens = group.contents; !tokens.empty();) {
        const Token& token = tokens.front();
        if (render && !token.Is(Kind::HtmlRtf)) {
            TakeNext(tokens, group, format);
            continue;
        }
        // HtmlRtf opens a stretch meant for RTF readers only. A writer that wants the HTML form
        // skips it until the switch goes off; for other writers `render` becomes true either way.
        if (token.Is(Kind::HtmlRtf))
            render = token.IsOff() || !_html.WantsEncapsulatedHtml();
        else if (const Group* nested = Group::Of(token))
            ToHtmlGroup(*nested, format, false);
        tokens = tokens.subspan(1);
    }
    return format;
}

/// Takes one token from the front of `tokens`, or the several that make a table, a cell or a border.
void Interpreter::TakeNext(std::span<const Token>& tokens, const Group& group, FormatContext& format)
{
    const Token& token = tokens.front();
    // Inside a row the same word is the row's own layout and must go on to Add. Building a table
    // from it again would recurse until the depth limit throws.
    if (token.Is(Kind::RowDefaults) && group.role != Group::Role::Row)
        return WriteTable(Table::Create(tokens), format);
    if (token.Is(TokenType::CellFormat))
        return TakeCell(tokens, group, format);
    if (token.Is(Kind::TableBorderSide))
        return format.Add({Kind::Border, BorderToken::Take(tokens)});

    tokens = tokens.subspan(1);
    if (token.IsFormat()) {
        format.Add(token);
    } else if (token.Is(Kind::Group)) {
        WriteNestedGroup(token, format);
    } else if (token.Is(Kind::Tab)) {
        // Tabs are only counted here. BeginContent reports them once content follows, and a break
        // drops them.
        ++_pendingTabs;
    } else if (token.Is(Kind::Text)) {
        BeginContent(format);
        _html.AddText(format, token.As<QString>());
    } else if (token.Is(TokenType::BreakTag)) {
        AddBreak(token.Kind(), format);
    }
}

void Interpreter::WriteTable(const Group& table, const FormatContext& format)
{
    FormatContext previous = format;
    for (const Token& token : table.contents) {
        // A row without a layout of its own keeps that of the row before.
        const Group& row = token.As<Group>();
        // If only the second of three rows lacks RowDefaults, the first and third start from
        // `format`, and the second from the formats the first ended with.
        previous = ToHtmlGroup(row, row.Find(Kind::RowDefaults) ? format : previous, true);
    }
}

// Links, bookmarks and numbering groups change the enclosing `format`, so they act on what comes
// after the group.
void Interpreter::WriteNestedGroup(const Token& token, FormatContext& format)
{
    const Group& group = token.As<Group>();
    if (IsLeftOut(group))
        return;

    if (group.HasDestination(Kind::FieldInstructions)) {
        AddLink(group, format);
    } else if (group.HasDestination(Kind::BookmarkStart) || group.HasDestination(Kind::BookmarkEnd)) {
        AddBookmark(group, format);
    } else if (group.HasDestination(Kind::Picture)) {
        BeginContent(format);
        _html.AddPicture(format, Picture(group));
    } else if (group.HasDestination(Kind::Footnote)) {
        AddFootnote(token, format);
    } else if (group.Find(Kind::ParagraphNumbering)) {
        // The group is not walked, so text in it is not reported; only its paragraph formats are
        // lifted out.
        for (const Token& word : group.contents) {
            if (word.Is(TokenType::ParagraphFormat))
                format.Add(word);
        }
    } else {
        if (group.role == Group::Role::Table)
            _html.EnsureCell(format);
        ToHtmlGroup(group, format, true);
    }
}

/// Whether a group is no part of the body, or only repeats some of it for simpler readers.
bool Interpreter::IsLeftOut(const Group& group) const
{
    const Token* destination = group.Destination();
    if (!destination)
        return false;
    switch (const Kind kind = destination->Kind()) {
    case Kind::NumberingTextFallback:
    case Kind::ListTextFallback:
    case Kind::NoNestedTables:
        return true;
    case Kind::Generic:
        // This group repeats a picture for older readers, so taking it as well would show the
        // picture twice.
        return destination->As<GenericWord>().name == u"nonshppict";
    case Kind::HtmlTag:
        return !_html.WantsEncapsulatedHtml();
    default:
        // Relies on the header and footer kinds standing in one unbroken run of the enumeration; a
        // kind put between them would be left out too.
        return destination->Is(TokenType::HeaderTag) || (kind >= Kind::Header && kind <= Kind::FooterOdd);
    }
}

void Interpreter::AddBreak(TokenKind token, FormatContext& format)
{
    _pendingTabs = 0;
    // Footnotes must go out before the break, so that they stand at the foot of the page that
    // refers to them.
    if (token == Kind::PageBreak || token == Kind::SectionBreak)
        RenderFootnotes(format);
    // A paragraph without content reaches the writer only through its break, so its list formats
    // must be in place here too.
    FixStyles(format);
    _html.AddBreak(format, token, 1);
    if (token == Kind::RowBreak) {
        // Each open group has its own flag. One left set would make a later ParagraphDefault in
        // that group keep formats as if still in the table.
        for (FormatContext* context : _inputStyle)
            context->inTable = false;
    }
}

void Interpreter::BeginContent(FormatContext& format)
{
    FixStyles(format);
    if (_pendingTabs > 0)
        _html.AddBreak(format, Kind::Tab, std::exchange(_pendingTabs, 0));
}

/// Puts the formats of a list's level where the paragraph refers to that list.
void Interpreter::FixStyles(FormatContext& format)
{
    const std::optional<int> list = format.TryGetValue<int>(Kind::ListStyleId);
    if (!list)
        return;
    const int level = format.TryGetValue<int>(Kind::ListLevelNumber).value_or(0);
    const auto style = _document.listStyles.find(*list);
    // With three levels, 0 to 2 pass and 3 does not. Dropping the reference leaves the paragraph
    // without that list's formats and spares later calls the search.
    if (style == _document.listStyles.end() || level < 0 || level >= std::ssize(style->second->levels)) {
        format.Remove(Kind::ListStyleId);
        return;
    }
    // A copy, because the cached formats must stay free of what is appended here.
    std::vector<Token> replacement = FormatsOfLevel(style->second->levels[level]);
    // The reference goes back in behind the level's formats. It marks the place for the next call,
    // so the paragraph's own formats, stated after it, win again.
    replacement.emplace_back(Kind::ListStyleId, *list);
    replacement.emplace_back(Kind::ListLevelNumber, level);
    format.Remove(Kind::ListLevelNumber);
    format.ReplaceToken(Kind::ListStyleId, replacement);
}

const std::vector<Token>& Interpreter::FormatsOfLevel(const Group& level)
{
    // The key is the level's address, so the document must stay in place and unchanged during the
    // walk. A map's entries do not move when others are added, so the returned reference stays
    // valid.
    const auto [entry, isNew] = _levelFormats.try_emplace(&level);
    if (isNew) {
        FormatContext formats;
        for (const Token& token : level.contents) {
            const bool absurd = token.Is(Kind::FirstLineIndent) && token.As<UnitValue>() <= AbsurdIndent;
            if (token.Is(TokenType::ParagraphFormat) && !absurd)
                formats.Add(token);
        }
        entry->second.assign(formats.begin(), formats.end());
    }
    return entry->second;
}

/// Writes the number that links to a footnote, and keeps the footnote for the end of the page.
void Interpreter::AddFootnote(const Token& footnote, const FormatContext& format)
{
    _footnotes.push_back(footnote);
    HyperlinkToken link{.url = u'#' + FootnoteId(++_footnoteIdx)};
    for (const Token& token : footnote.As<Group>().contents) {
        if (token.Is(Kind::Text))
            link.title += token.As<QString>();
        else if (token.Is(TokenType::BreakTag))
            link.title += u' ';
    }
    // Walked as a group of its own, so the link and the superscript end with the number, and
    // waiting tabs are reported before it.
    const Group reference{{{Kind::Hyperlink, link}, Kind::SuperStart, {Kind::Text, QString::number(_footnoteIdx)}}};
    ToHtmlGroup(reference, format, true);
}

void Interpreter::RenderFootnotes(const FormatContext& format)
{
    // The list is emptied first, because walking a note may add footnotes to it; those wait for
    // the next call.
    const std::vector<Token> footnotes = std::exchange(_footnotes, {});
    // The waiting notes are the last ones counted. With 5 counted and 2 waiting, this starts at 3
    // and the notes get 4 and 5, as their references do. It is worked out before the loop, since a
    // footnote within a note raises the counter.
    int number = _footnoteIdx - static_cast<int>(footnotes.size());
    for (const Token& footnote : footnotes) {
        _pendingTabs = 0;
        _html.AddBreak({}, &footnote == footnotes.data() ? Kind::FootnoteBreak : Kind::ParagraphBreak, 1);
        const QString id = FootnoteId(++number);
        // The bookmark spans just the number, and NoSuperSub ends the superscript before the
        // note's own text.
        Group note{{{Kind::Bookmark, BookmarkToken{id, true}},
                    Kind::SuperStart,
                    {Kind::Text, QString("%1 ").arg(number)},
                    Kind::NoSuperSub,
                    {Kind::Bookmark, BookmarkToken{id, false}}}};
        std::ranges::copy_if(footnote.As<Group>().contents, std::back_inserter(note.contents),
                             [](const Token& token) { return !token.Is(Kind::Footnote); });
        ToHtmlGroup(note, format, true);
    }
}

} // namespace halcyra
