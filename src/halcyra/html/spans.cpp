/*
 * Brings the inline elements around the next run into line with its character formats. EnsureSpans
 * first closes the spans that carry something the run lacks, then gathers the formats not yet in
 * force and opens elements for them in the order of SpanElements. Those elements take their
 * formats out of the shared `missing` list, and what is left at the end goes into one plain span.
 */
#include "halcyra/html/spans.h"

#include "halcyra/html/html_text_writer.h"
#include "halcyra/html/tag_stack.h"
#include "halcyra/tokens/links.h"

#include <algorithm>
#include <vector>

namespace halcyra {
namespace {

using Kind = TokenKind;

struct SpanElement {
    Kind kind;
    Element element;

    // An underline of another style counts as Underline here, so a dashed one finds the `u` entry;
    // the dashes come from the element's CSS.
    bool IsFor(const Token& token) const { return kind == (token.IsUnderline() ? Kind::Underline : token.Kind()); }
};

/// The formats that have an element of their own, outermost first.
constexpr SpanElement SpanElements[] = {
    {Kind::Bold, Element::Strong},  {Kind::Italic, Element::Em},      {Kind::Hyperlink, Element::A},
    {Kind::Underline, Element::U},  {Kind::Strike, Element::S},       {Kind::StrikeDouble, Element::S},
    {Kind::SubStart, Element::Sub}, {Kind::SuperStart, Element::Sup}, {Kind::Bookmark, Element::A},
};

/// Whether `token` needs an element of its own inside `outer`. A link draws its underline itself.
bool IsSpanElement(const Token& token, Element outer)
{
    if (token.IsUnderline() && outer == Element::A)
        return false;
    return std::ranges::any_of(SpanElements, [&](const SpanElement& span) { return span.IsFor(token); });
}

// Formats that a block brought do not count, since closing a span cannot undo them.
bool HasSurplus(const TagContext& tag, const FormatContext& run)
{
    return std::ranges::any_of(tag.all, [&](const Token& token) {
        return token.Is(TokenType::CharacterFormat) && !run.Contains(token) && !tag.allParagraph.Contains(token);
    });
}

void WriteAttributes(const Token& token, HtmlTextWriter& writer)
{
    const auto write = [&](const char* name, const QString& value) {
        if (!value.isEmpty())
            writer.Attr(name, value);
    };
    if (token.Is(Kind::Hyperlink)) {
        const auto& link = token.As<HyperlinkToken>();
        write("href", link.url);
        write("target", link.target);
        write("title", link.title);
    } else if (token.Is(Kind::Bookmark)) {
        write("id", token.As<BookmarkToken>().id);
    }
}

/// Writes the element for `token`, and takes from `missing` what that element carries: the innermost takes all.
void WriteSpanElement(Element element, const Token& token, std::vector<Token>& missing, TagStack& tags,
                      HtmlTextWriter& writer)
{
    // With bold, italic and a font size missing, `strong` takes the bold alone, because the italic
    // still needs an element. `em` is then the innermost and takes the size too, which saves a
    // span.
    const bool isInnermost = std::ranges::none_of(
        missing, [&](const Token& other) { return other != token && IsSpanElement(other, element); });
    const auto isCarried = [&](const Token& other) {
        return isInnermost || other == token || (element == Element::U && other.Is(Kind::UnderlineColor));
    };
    TagContext tag = tags.NewTag(element);
    for (const Token& other : missing) {
        if (isCarried(other))
            tag.Add(other);
    }
    tags.WriteTag(std::move(tag));
    WriteAttributes(token, writer);
    // The predicate reads `token` while the elements move, so `token` must not refer into
    // `missing`.
    std::erase_if(missing, isCarried);
}

} // namespace

void EnsureSpans(const FormatContext& run, TagStack& tags, HtmlTextWriter& writer)
{
    while (tags.Top().Type() == TagType::Span && HasSurplus(tags.Top(), run))
        tags.EndTag();

    std::vector<Token> missing;
    std::ranges::copy_if(run, std::back_inserter(missing), [&](const Token& token) {
        return token.Is(TokenType::CharacterFormat) && !tags.Top().all.Contains(token);
    });
    for (const SpanElement& span : SpanElements) {
        const auto next = [&] { return std::ranges::find_if(missing, [&](const Token& t) { return span.IsFor(t); }); };
        // The call erases from `missing` and so invalidates iterators: search afresh and pass a
        // copy. The loop ends because an element takes at least its own token.
        for (auto token = next(); token != missing.end(); token = next())
            WriteSpanElement(span.element, Token(*token), missing, tags, writer);
    }
    if (missing.empty())
        return;

    TagContext tag = tags.NewTag(Element::Span);
    for (const Token& token : missing)
        tag.Add(token);
    // Add drops defaults, so a run whose one missing format is the 12pt size can leave `own` empty
    // and then gets no span.
    if (!std::ranges::empty(tag.own))
        tags.WriteTag(std::move(tag));
}

} // namespace halcyra
