/*
 * Works out which formats an element must state itself, and turns them into inline CSS. A
 * TagContext starts with its parent's formats, and Add puts into `own` just what these do not give
 * already. ToString hands the finished tag to a StyleBuilder, which writes simple properties at
 * once but collects margins, borders and padding by side, since several tokens and the table cell
 * can contribute to them. Formats therefore have to be added before ToString is called.
 */
#include "halcyra/html/tag_context.h"

#include "halcyra/html/css.h"
#include "halcyra/tokens/font.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace halcyra {
namespace {

using Kind = TokenKind;

// The order of CSS box shorthands. It indexes the margins, the padding and the borders, including
// those of a CellToken, so all of them depend on it.
enum Side { Top, Right, Bottom, Left };

constexpr UnitValue ListIndent = UnitValue::Twips(720);
/// An item that hangs out less than this leaves no room for its marker, so the list gets some more.
constexpr UnitValue LeastHang = UnitValue::Twips(-180);
constexpr UnitValue MarkerRoom = UnitValue::Twips(360);
// The line spacing value that stands for single spacing; 360 is one and a half lines.
constexpr double SingleSpacing = 240;
constexpr double NormalLineHeight = 1.2;

// A format whose CSS is the same whatever value its token holds.
struct FixedProperty {
    Kind kind;
    const char* name;
    const char* value;
};

// CSS has no dash-dot line style, so those kinds fall back to dashed or dotted. The property only
// shapes a line that something else draws, such as a `u` or `s` element.
constexpr const char* Decoration = "text-decoration-style";
constexpr FixedProperty FixedProperties[] = {
    {Kind::Capital, "text-transform", "uppercase"},
    {Kind::SmallCapital, "font-variant", "small-caps"},
    {Kind::PageBreak, "page-break-before", "always"},
    {Kind::EmbossText, "text-shadow", "-1px -1px 1px #999, 1px 1px 1px #000"},
    {Kind::EngraveText, "text-shadow", "-1px -1px 1px #000, 1px 1px 1px #999"},
    {Kind::OutlineText, "text-shadow", "-1px -1px 0 #000, 1px -1px 0 #000, -1px 1px 0 #000, 1px 1px 0 #000"},
    {Kind::ShadowText, "text-shadow", "1px 1px 1px #CCC"},
    {Kind::UnderlineDashed, Decoration, "dashed"},
    {Kind::UnderlineDashDot, Decoration, "dashed"},
    {Kind::UnderlineLongDash, Decoration, "dashed"},
    {Kind::UnderlineThickDash, Decoration, "dashed"},
    {Kind::UnderlineThickDashDot, Decoration, "dashed"},
    {Kind::UnderlineThickLongDash, Decoration, "dashed"},
    {Kind::UnderlineDotted, Decoration, "dotted"},
    {Kind::UnderlineDashDotDot, Decoration, "dotted"},
    {Kind::UnderlineThickDotted, Decoration, "dotted"},
    {Kind::UnderlineThickDashDotDot, Decoration, "dotted"},
    {Kind::UnderlineWave, Decoration, "wavy"},
    {Kind::UnderlineHeavyWave, Decoration, "wavy"},
    {Kind::UnderlineDoubleWave, Decoration, "wavy"},
    {Kind::StrikeDouble, Decoration, "double"},
    {Kind::UnderlineDouble, Decoration, "double"},
    {Kind::UnderlineWord, "text-decoration-skip", "spaces"},
};

UnitValue LengthOf(const FormatContext& formats, Kind kind, UnitValue absent = {})
{
    return formats.TryGetValue<UnitValue>(kind).value_or(absent);
}

/// Writes one element's style.
class StyleBuilder {
public:
    explicit StyleBuilder(const TagContext& tag) : _tag(tag) {}

    // The loop has to come first: WriteCell replaces collected borders and adds to collected
    // padding, and the last three calls write the result.
    QString Build()
    {
        WriteBase();
        for (const Token& token : _tag.own) {
            WriteFormat(token);
            CollectBox(token);
        }
        // The outline is a dark shadow, which shows up only around a light fill. A black that Add
        // dropped as the default is not in `own`, so such text turns white too.
        if (_tag.own.Has(Kind::OutlineText) && !_tag.own.Has(Kind::ForegroundColor))
            Write("color", "#fff");
        if (_tag.cell)
            WriteCell(*_tag.cell);
        if (_tag.element == Element::Table)
            Write("border-spacing", "0");
        WriteMargins();
        WriteBorders();
        WritePadding();
        return _css;
    }

private:
    void Write(const char* name, const QString& value)
    {
        // Leaving out empty values here spares the callers a check of their own.
        if (!value.isEmpty())
            _css.append(QLatin1String(name)).append(u':').append(value).append(u';');
    }

    void WriteFontSize(UnitValue size) { Write("font-size", Css::Number(size.ToPt()) + "pt"); }

    void WriteAlignment(TextAlignment alignment)
    {
        // The names follow the order of TextAlignment; `at` throws for a value beyond them.
        Write("text-align", std::array{"left", "center", "right", "justify"}.at(static_cast<size_t>(alignment)));
    }

    /// Browsers let a table inherit neither the size nor the alignment.
    void WriteBase()
    {
        const bool isTable = _tag.element == Element::Table;
        // A size of the element's own is written by WriteFormat. Otherwise an element without a
        // parent sets the size for all within it, and a table repeats the one in force.
        if (_tag.own.Has(Kind::FontSize) || (_tag.parent && !isTable))
            return;
        WriteFontSize(LengthOf(_tag.all, Kind::FontSize, TagContext::DefaultFontSize));
        if (!isTable)
            return;
        Write("box-sizing", "border-box");
        const auto alignment = _tag.all.TryGetValue<TextAlignment>(Kind::TextAlign).value_or(TextAlignment::Left);
        if (alignment != TextAlignment::Left && !_tag.own.Has(Kind::TextAlign))
            WriteAlignment(alignment);
    }

    void WriteFormat(const Token& token)
    {
        switch (token.Kind()) {
        case Kind::Font:
            return Write("font-family", Css::FontFamily(token.As<Font>()));
        case Kind::FontSize:
            return WriteFontSize(token.As<UnitValue>());
        case Kind::BackgroundColor:
        case Kind::ParaBackgroundColor:
            return Write("background", Css::ColorString(token.As<ColorValue>()));
        case Kind::ForegroundColor:
            return Write("color", Css::ColorString(token.As<ColorValue>()));
        case Kind::UnderlineColor:
            return Write("text-decoration-color", Css::ColorString(token.As<ColorValue>()));
        case Kind::TextAlign:
            return WriteAlignment(token.As<TextAlignment>());
        case Kind::Offset:
            Write("top", Css::PxString(token.As<UnitValue>()));
            return Write("position", "relative");
        case Kind::FirstLineIndent:
            // A cell gets its indent in WritePadding, and a list takes it into account in
            // ListMargin.
            if (_tag.element == Element::P)
                Write("text-indent", Css::PxString(token.As<UnitValue>()));
            return;
        case Kind::SpaceBetweenLines:
            // The sign is dropped. A value of 0 or a single line writes nothing, while 360 gives
            // 1.5 lines and, times 1.2, a line height of 1.8. Comparing the formatted number also
            // skips values that merely round to 1.
            if (const double lines = std::abs(token.As<int>() / SingleSpacing); lines > 0 && Css::Number(lines) != u"1")
                Write("line-height", Css::Number(lines * NormalLineHeight));
            return;
        default:
            // Kinds that are not in the table write nothing here; bold, for one, is expressed by
            // its element.
            const auto* fixed = std::ranges::find(FixedProperties, token.Kind(), &FixedProperty::kind);
            if (fixed != std::end(FixedProperties))
                Write(fixed->name, fixed->value);
        }
    }

    void CollectBox(const Token& token)
    {
        if (token.Is(Kind::Border))
            _borders.at(static_cast<size_t>(token.As<BorderToken>().side)) = token.As<BorderToken>();
        if (!token.Holds<UnitValue>())
            return;
        const UnitValue length = token.As<UnitValue>();
        const Kind kind = token.Kind();
        if (kind == Kind::SpaceBefore)
            _margins[Top] = length;
        else if (kind == Kind::RightIndent)
            _margins[Right] = length;
        else if (kind == Kind::SpaceAfter)
            _margins[Bottom] = length;
        else if (kind == Kind::RowLeft || (kind == Kind::LeftIndent && length.value != 0))
            _margins[Left] = length;
        else if (kind >= Kind::TablePaddingTop && kind <= Kind::TablePaddingLeft)
            _padding.at(static_cast<size_t>(kind) - static_cast<size_t>(Kind::TablePaddingTop)) = length;
    }

    void WriteCell(const CellToken& cell)
    {
        for (const Side side : {Top, Right, Bottom, Left}) {
            if (!cell.borders[side])
                continue;
            // The cell's border takes the place of one collected from the formats, whereas its
            // padding is added to the collected padding.
            _borders[side] = cell.borders[side];
            if (!_tag.own.IsListItem())
                _padding[side] = _padding[side] + cell.borders[side]->padding;
        }
        // Browsers centre the content of a cell vertically by default, so Center needs no
        // property.
        if (cell.verticalAlignment != VerticalAlignment::Center)
            Write("vertical-align", cell.verticalAlignment == VerticalAlignment::Top ? "top" : "bottom");
        if (cell.backgroundColor && !_tag.own.Has(Kind::BackgroundColor))
            Write("background", Css::ColorString(*cell.backgroundColor));
    }

    // Indents are absolute, but a nested list already sits inside the outer one, whose indent is
    // therefore subtracted: 1440 within 720 leaves 720 twips. With a first line at -360 that
    // stands; with one at 0 the marker needs room, which makes it 1080.
    UnitValue ListMargin() const
    {
        UnitValue margin = LengthOf(_tag.own, Kind::LeftIndent, ListIndent);
        const TagContext* outer = _tag.parent;
        while (outer && !outer->IsList())
            outer = outer->parent;
        if (outer)
            margin = margin - LengthOf(outer->own, Kind::LeftIndent);
        return LengthOf(_tag.all, Kind::FirstLineIndent) > LeastHang ? margin + MarkerRoom : margin;
    }

    void WriteMargins()
    {
        if (_tag.IsList()) {
            _margins[Left] = ListMargin();
            Write("margin", Css::BoxString(_margins));
            // Browsers indent lists by padding, which would come on top of the margin.
            Write("padding-left", "0");
        } else if (_tag.element == Element::P || std::ranges::any_of(_margins, &UnitValue::value)) {
            Write("margin", Css::BoxString(_margins));
        } else if (_tag.element == Element::A) {
            // Browsers underline and colour links by themselves, so both are stated here, the
            // colour even if it is merely inherited.
            Write("text-decoration", _tag.own.Underline() ? "underline" : "none");
            const auto color = _tag.all.TryGetValue<ColorValue>(Kind::ForegroundColor);
            if (color && !_tag.own.Has(Kind::ForegroundColor))
                Write("color", Css::ColorString(*color));
        }
    }

    void WriteBorders()
    {
        // The top border is tested first, and all_of stops there if it is missing, so it is not
        // dereferenced when empty.
        const auto likeTop = [this](const auto& border) { return border && border->SameBorderStyle(*_borders[Top]); };
        if (std::ranges::all_of(_borders, likeTop))
            return Write("border", Css::BorderString(*_borders[Top]));
        constexpr std::array names{"border-top", "border-right", "border-bottom", "border-left"};
        for (const Side side : {Top, Right, Bottom, Left}) {
            if (_borders[side])
                Write(names[side], Css::BorderString(*_borders[side]));
        }
    }

    void WritePadding()
    {
        const bool isCell = _tag.element == Element::Td;
        if (isCell && !_tag.own.IsListItem()) {
            // Negative left padding shortens the indent instead: 360 with a padding of -120 gives
            // 240 twips.
            const UnitValue indent = LengthOf(_tag.all, Kind::FirstLineIndent) + std::min(_padding[Left], UnitValue());
            if (indent.value > 0)
                Write("text-indent", Css::PxString(indent));
        }
        // A cell writes even zero padding, because browsers give cells some by default.
        if (isCell || std::ranges::any_of(_padding, [](UnitValue side) { return side.value > 0; }))
            Write("padding", Css::BoxString(_padding));
    }

    const TagContext& _tag;
    QString _css;
    Css::Box _margins;
    Css::Box _padding;
    std::array<std::optional<BorderToken>, 4> _borders;
};

} // namespace

TagContext::TagContext(Element element, TagContext* parent) : element(element), parent(parent)
{
    if (!parent)
        return;
    // These are copies, so a format added to the parent later does not reach this tag.
    all = parent->all;
    allParagraph = parent->allParagraph;
    if (element == Element::Td)
        cellIndex = parent->cellIndex++;
}

void TagContext::Add(const Token& token)
{
    // Out of a row's cell tokens, a td keeps the first whose index is its own place. The others
    // are dropped and reach neither `own` nor `all`.
    if (token.Is(Kind::Cell)) {
        if (element == Element::Td && !cell && token.As<CellToken>().index == cellIndex)
            cell = token.As<CellToken>();
        return;
    }
    const bool isDefault =
        token == Token(Kind::FontSize, DefaultFontSize) || token == Token(Kind::ForegroundColor, ColorValue::Black());
    // A default is redundant only while nothing of its kind is in force: inside 14pt text, 12pt
    // has to be stated.
    if (all.Contains(token) || (isDefault && !all.Has(token.Kind())))
        return;
    own.Add(token);
    all.Add(token);
    // Spans stay out of `allParagraph`, which lets EnsureSpans tell what closing them would undo.
    if (Type() != TagType::Span)
        allParagraph.Add(token);
}

QString TagContext::Name() const
{
    // In the order of Element, whose value is the index.
    constexpr std::array names{"div", "table", "tr", "tbody", "thead",  "ul", "ol", "p", "li", "td",  "h1",  "h2",
                               "h3",  "h4",    "h5", "h6",    "strong", "em", "a",  "u", "s",  "sub", "sup", "span"};
    return names.at(static_cast<size_t>(element));
}

TagType TagContext::Type() const
{
    // Relies on Element listing sections first, then paragraphs from Ul and spans from Strong. A
    // td thus counts as a paragraph.
    if (element < Element::Ul)
        return TagType::Section;
    return element < Element::Strong ? TagType::Paragraph : TagType::Span;
}

QString TagContext::ToString() const
{
    return StyleBuilder(*this).Build();
}

} // namespace halcyra
