/*
 * Turns RTF into a RichContent by letting the halcyra parser drive a writer that receives text,
 * pictures and breaks instead of producing HTML. Text and pictures gather as runs; a break turns
 * the runs into a paragraph, which goes straight into the content or into a cell, then a row, then
 * a table. The format that comes with each call is translated on the spot into Qt character, block
 * and cell formats, with lengths in pixels held within fixed bounds. List numbering depends on
 * earlier paragraphs, so paragraphs must be finished once each and in document order.
 */
#include "halcyra/interpreting/i_html_writer.h"
#include "halcyra/rtf.h"
#include "halcyra/rtf_error.h"
#include "halcyra/tokens/cell_token.h"
#include "halcyra/tokens/font.h"
#include "halcyra/tokens/links.h"
#include "halcyra/tokens/picture.h"
#include "platform/error.h"
#include "platform/imaging/imaging.h"
#include "platform/richtext/rtf.h"

#include <algorithm>
#include <map>

namespace pavilune {
namespace {

using halcyra::ColorValue;
using halcyra::FormatContext;
using halcyra::TokenKind;
using halcyra::UnitValue;

/// The limits of word processors. Further cells join the last one.
constexpr std::size_t MostColumns = 63;
// Bounds only the start that a list states; counting may go on past it.
constexpr int HighestStart = 32767;
// In pixels. Bounds indents, paragraph spacing, cell edges and the stated size of a picture, so
// that a wild number in the input can't stretch the layout without limit.
constexpr qreal LongestLength = 20000;
// Added to the edge before it when a cell states no edge beyond that one.
constexpr qreal UnstatedCellWidth = 300;
constexpr QSizeF UnknownPictureSize(100, 100);

QColor ToColor(ColorValue color)
{
    return {color.red, color.green, color.blue};
}

qreal PixelsOf(const FormatContext& format, TokenKind kind)
{
    return std::clamp(format.TryGetValue<UnitValue>(kind).value_or(UnitValue()).ToPx(), -LongestLength, LongestLength);
}

// The table is indexed by the value of the enum, so its order must follow that of halcyra's
// TextAlignment. A paragraph that states none is aligned left.
Qt::Alignment AlignmentOf(const FormatContext& format)
{
    constexpr Qt::AlignmentFlag alignments[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight, Qt::AlignJustify};
    using halcyra::TextAlignment;
    return alignments[int(format.TryGetValue<TextAlignment>(TokenKind::TextAlign).value_or(TextAlignment::Left))];
}

// The cast needs ListType and NumberingType to agree in value for bullets and for the range from
// Numbers to LowerLetter. Any other numbering is shown as Arabic numbers, so the item stays in a
// list.
ListType ListTypeOf(const FormatContext& format)
{
    using halcyra::NumberingType;
    if (!format.IsListItem() || format.ListNumbering() == NumberingType::NoNumber)
        return ListType::None;
    const NumberingType type = format.ListNumbering();
    const bool isKnown =
        type == NumberingType::Bullet || (type >= NumberingType::Numbers && type <= NumberingType::LowerLetter);
    return isKnown ? ListType(type) : ListType::Arabic;
}

// The cell's definition is looked up by its position in the row. If several tokens carry the same
// index, the last one wins; if none does, the result is a default CellFormat, and EndCell sees to
// its edge.
CellFormat CellAt(const FormatContext& format, int index)
{
    CellFormat result;
    for (const halcyra::Token& token : format) {
        if (!token.Is(TokenKind::Cell))
            continue;
        if (const auto& cell = token.As<halcyra::CellToken>(); cell.index == index) {
            result.rightEdge = std::min(cell.rightBoundary.ToPx(), LongestLength);
            result.fill = cell.backgroundColor ? ToColor(*cell.backgroundColor) : QColor();
        }
    }
    return result;
}

/// A picture decoded as it is shown, as a page's pictures are: at the halving of it that fills its size in the text,
/// which is no wider than `widest` when that is given, so that it costs the memory of what is shown. What can't be
/// decoded keeps its file all the same, and shows as a mark of its size.
InlinePicture InlineOf(const halcyra::Picture& picture, qreal widest)
{
    InlinePicture inlined{.file = picture.bytes,
                          .type = picture.TypeWords(),
                          .stored = QSize(qRound(picture.storedWidth.value), qRound(picture.storedHeight.value)),
                          .isWhole = false};
    QSize pixels;
    try {
        pixels = Imaging::SizeOf(picture.bytes);
        inlined.stored = pixels;
    } catch (const Error&) {
        // A picture in a form that can't be read keeps its file and the size that the text states, as a mark.
        pixels = QSize();
    }
    const QSizeF stated(picture.width.ToPx(), picture.height.ToPx());
    const QSizeF largest(LongestLength, LongestLength);
    // The stated size wins over that in pixels, and a fixed size stands in when neither is known,
    // so the mark still takes up room.
    inlined.size = !stated.isEmpty() ? stated.boundedTo(largest) : (pixels.isEmpty() ? UnknownPictureSize : pixels);
    if (pixels.isEmpty())
        return inlined;
    // Only the size to decode for is narrowed, not the size that is kept. Stated as 800 by 400
    // with `widest` 400, the picture is decoded for 400 by 200, while `inlined.size` stays 800 by
    // 400.
    QSizeF shown = inlined.size;
    if (widest > 0 && shown.width() > widest)
        shown *= widest / shown.width();
    QString failure;
    inlined.image =
        Imaging::DecodeShown(picture.bytes, Imaging::Halved(pixels, Imaging::LevelFor(pixels, shown)), &failure);
    inlined.isWhole = failure.isEmpty();
    return inlined;
}

/// RTF goes on counting a list after other paragraphs, where a document begins anew. So each stretch of a list is
/// given the number that it starts with.
class ListStarts {
public:
    // Changes the counts, so it must be called exactly once for a paragraph, in document order.
    // Items 1 and 2 both get start 1; after a plain paragraph the next item of the same list id
    // gets start 3, and so does the one that follows it directly.
    ListFormat Next(const FormatContext& format)
    {
        const int level = format.TryGetValue<int>(TokenKind::ListLevelNumber).value_or(0);
        ListFormat list{ListTypeOf(format), std::clamp(level, 0, ListFormat::Levels - 1)};
        if (list.type == ListType::None) {
            // A plain paragraph ends the stretch for all lists. Lists with an id keep their counts
            // and go on later, but one without an id can't be told from the next such list, so its
            // count is dropped.
            ++_stretch;
            _lists.erase(Unnamed);
            return list;
        }
        auto& levels = _lists[format.TryGetValue<int>(TokenKind::ListStyleId).value_or(Unnamed)];
        // An item ends the deeper levels below it, so that a sublist under the next item counts
        // from its own start again.
        std::fill(levels.begin() + list.level + 1, levels.end(), Count());
        Count& count = levels[list.level];
        // A new type at this level begins a new count. The reset also puts `stretch` back to -1,
        // which never equals `_stretch`, so the start is taken from `next` just below.
        if (count.type != list.type)
            count = {list.type,
                     std::clamp(format.TryGetValue<int>(TokenKind::NumberingStart).value_or(1), 0, HighestStart)};
        // True only for the first item of a stretch at this level; later items keep the start that
        // it set.
        if (std::exchange(count.stretch, _stretch) != _stretch)
            count.start = count.next;
        ++count.next;
        list.start = count.start;
        return list;
    }

private:
    static constexpr int Unnamed = -1;

    struct Count {
        ListType type = ListType::None;
        int next = 0;
        int start = 0;
        int stretch = -1;
    };

    std::map<int, std::array<Count, ListFormat::Levels>> _lists;
    int _stretch = 0;
};

// Content is built from the inside out: `_runs` holds the open paragraph, `_cell` the finished
// paragraphs of the open cell, `_row` the finished cells of the open row. Each is emptied as it
// moves one step outward.
class ContentWriter : public halcyra::IHtmlWriter {
public:
    ContentWriter(QTextCharFormat base, qreal widest) : _base(std::move(base)), _widest(widest) {}

    RichContent TakeContent() { return std::move(_content); }

    void AddText(const FormatContext& format, const QString& text) override
    {
        // Each of these would end a paragraph or a cell of the document.
        QString line = text;
        for (const char16_t separator : {u'\n', u'\r', u'\u2029', u'\uFDD0', u'\uFDD1'})
            line.replace(separator, QChar::LineSeparator);
        // The object replacement character stands for a picture in a run, so one that comes as
        // text is removed. Text left empty by this adds no run.
        AddRun(format, {line.remove(QChar::ObjectReplacementCharacter), CharacterFormat(format)});
    }

    void AddPicture(const FormatContext& format, const halcyra::Picture& picture) override
    {
        RichRun run{QChar(QChar::ObjectReplacementCharacter), CharacterFormat(format)};
        RichFormat::SetPicture(run.format, InlineOf(picture, _widest));
        AddRun(format, std::move(run));
    }

    void AddBreak(const FormatContext& format, TokenKind token, int count) override
    {
        switch (token) {
        case TokenKind::Tab:
        case TokenKind::NestCell:
            return AddText(format, QString(count, '\t'));
        case TokenKind::LineBreak:
            return AddText(format, QChar(QChar::LineSeparator));
        case TokenKind::ParagraphBreak:
            return EndParagraph(format, format.inTable);
        case TokenKind::CellBreak:
            // Adds a paragraph even when there are no runs, so an empty cell still has one. It
            // must come before EndCell, which takes what `_cell` holds.
            EndParagraph(format, true);
            return EndCell(CellAt(format, int(_row.size())));
        case TokenKind::RowBreak:
            return EndRow();
        case TokenKind::ObjectAttachment:
            return;
        default:
            return EndOpenParagraph();
        }
    }

    void EnsureCell(const FormatContext&) override { EndOpenParagraph(); }

    void Close() override
    {
        // The open paragraph may belong to a cell, so it has to be finished before the row is.
        EndOpenParagraph();
        EndRow();
    }

private:
    QTextCharFormat CharacterFormat(const FormatContext& format) const
    {
        QTextCharFormat result = _base;
        const halcyra::Token* stated = format.Find(TokenKind::Font);
        // The parser's default font serves only when the format states none. A stated font with a
        // blank name leaves the typeface of `_base`.
        if (const halcyra::Font* font = stated ? &stated->As<halcyra::Font>() : defaultFont.get();
            font && !font->name.trimmed().isEmpty())
            result.setFontFamilies({font->name.trimmed()});
        if (const auto size = format.TryGetValue<UnitValue>(TokenKind::FontSize); size && size->value > 0)
            result.merge(RichFormat::Sized(size->ToPt()));
        if (const auto color = format.TryGetValue<ColorValue>(TokenKind::ForegroundColor))
            result.setForeground(ToColor(*color));
        if (const auto color = format.TryGetValue<ColorValue>(TokenKind::BackgroundColor))
            result.setBackground(ToColor(*color));
        if (const halcyra::Token* link = format.Find(TokenKind::Hyperlink))
            result.merge(RichFormat::Linked(link->As<halcyra::HyperlinkToken>().url));

        // Set either way, so bold, italic, underline or strike-out in `_base` doesn't show
        // through. Capitals and raised or lowered text are set only when stated.
        result.setFontWeight(format.Has(TokenKind::Bold) ? QFont::Bold : QFont::Normal);
        result.setFontItalic(format.Has(TokenKind::Italic));
        result.setFontUnderline(format.Underline() != nullptr);
        result.setFontStrikeOut(format.Has(TokenKind::Strike) || format.Has(TokenKind::StrikeDouble));
        if (format.Has(TokenKind::Capital))
            result.setFontCapitalization(QFont::AllUppercase);
        if (format.Has(TokenKind::SubStart) || format.Has(TokenKind::SuperStart))
            result.setVerticalAlignment(format.Has(TokenKind::SubStart) ? QTextCharFormat::AlignSubScript
                                                                        : QTextCharFormat::AlignSuperScript);
        return result;
    }

    QTextBlockFormat ParagraphFormat(const FormatContext& format)
    {
        QTextBlockFormat result;
        const ListFormat list = _listStarts.Next(format);
        RichFormat::SetList(result, list);
        result.setAlignment(AlignmentOf(format));
        const qreal left = PixelsOf(format, TokenKind::LeftIndent);
        const qreal first = PixelsOf(format, TokenKind::FirstLineIndent);
        // An item is indented as far as its marker, which hangs in the first line.
        result.setLeftMargin(std::max(list.type == ListType::None ? left : left + first, 0.0));
        // With a left indent of 48 and a first line of -24, an item gets a margin of 24 and no
        // text indent, while a plain paragraph gets 48 and -24, a hanging first line.
        result.setTextIndent(list.type == ListType::None ? first : 0);
        result.setRightMargin(std::max(PixelsOf(format, TokenKind::RightIndent), 0.0));
        result.setTopMargin(std::max(PixelsOf(format, TokenKind::SpaceBefore), 0.0));
        result.setBottomMargin(std::max(PixelsOf(format, TokenKind::SpaceAfter), 0.0));
        return result;
    }

    void AddRun(const FormatContext& format, RichRun run)
    {
        if (format.Has(TokenKind::Hidden) || run.text.isEmpty())
            return;
        // Kept from the first run, since EndOpenParagraph has no format of its own to finish the
        // paragraph with.
        if (_runs.empty())
            _openFormat = format;
        _runs.push_back(std::move(run));
    }

    void EndParagraph(const FormatContext& format, bool isInCell)
    {
        RichParagraph paragraph{ParagraphFormat(format), CharacterFormat(format), std::exchange(_runs, {})};
        // The mark follows the first run; an empty paragraph keeps the format that came with its
        // break.
        if (!paragraph.runs.empty())
            paragraph.markFormat = paragraph.runs.front().format;
        if (isInCell) {
            _cell.push_back(std::move(paragraph));
        } else {
            // Finishes the pending row first, so that the table stands before this paragraph.
            EndRow();
            _content.emplace_back(std::move(paragraph));
        }
    }

    void EndOpenParagraph()
    {
        if (!_runs.empty())
            EndParagraph(_openFormat, _openFormat.inTable);
    }

    void EndCell(CellFormat format)
    {
        // Keeps the right edges of a row strictly rising. After an edge at 200, a cell that states
        // 150 ends at 500.
        if (const qreal left = _row.empty() ? 0 : _row.back().format.rightEdge; format.rightEdge <= left)
            format.rightEdge = left + UnstatedCellWidth;
        // In a full row no cell is added and `format` goes unused; the paragraphs join the last
        // cell.
        if (_row.size() < MostColumns)
            _row.push_back({format, {}});
        std::ranges::move(std::exchange(_cell, {}), std::back_inserter(_row.back().paragraphs));
    }

    void EndRow()
    {
        // Paragraphs that no cell break has closed still become the last cell of the row.
        if (!_cell.empty())
            EndCell({});
        if (_row.empty())
            return;
        // Rows that follow each other directly share one table; a paragraph between them makes the
        // next row begin another.
        if (_content.empty() || !std::holds_alternative<RichTable>(_content.back()))
            _content.emplace_back(RichTable());
        std::get<RichTable>(_content.back()).push_back(std::exchange(_row, {}));
    }

    QTextCharFormat _base;
    qreal _widest;
    ListStarts _listStarts;
    RichContent _content;
    RichRow _row;
    std::vector<RichParagraph> _cell;
    std::vector<RichRun> _runs;
    FormatContext _openFormat; ///< Of the paragraph that `_runs` began, in case no break states it.
};

} // namespace

RichContent ReadRtf(const QString& rtf, const QTextCharFormat& base, qreal widest)
{
    // Leading white space is allowed. Other text is refused here, before the parser sees it.
    if (!QStringView(rtf).trimmed().startsWith(uR"({\rtf)"))
        throw Error("The formatted text cannot be read: it is not RTF.");
    try {
        ContentWriter writer(base, widest);
        halcyra::Rtf::ToHtml(rtf, writer);
        return writer.TakeContent();
    } catch (const halcyra::RtfError& failure) {
        throw Error("The formatted text cannot be read: " + MessageOf(failure));
    }
}

} // namespace pavilune
