/*
 * Keeps the stack of open elements in step with the tags written: WriteTag writes a start tag and
 * pushes, EndTag writes the end and pops. The child counts and the `_afterLineBreak` flag, kept up
 * by NoteContent, tell EndTag what a block needs before it closes.
 */
#include "halcyra/html/tag_stack.h"

#include "halcyra/html/html_text_writer.h"
#include "halcyra/rtf_error.h"
#include "halcyra/rtf_limits.h"

#include <algorithm>
#include <utility>

namespace halcyra {

bool TagStack::TopIs(std::initializer_list<Element> elements) const
{
    return !IsEmpty() && std::ranges::find(elements, _tags.back().element) != elements.end();
}

int TagStack::Count(Element element) const
{
    return static_cast<int>(std::ranges::count(_tags, element, &TagContext::element));
}

const TagContext* TagStack::Block() const
{
    const TagContext* tag = IsEmpty() ? nullptr : &_tags.back();
    while (tag && tag->Type() == TagType::Span)
        tag = tag->parent;
    return tag;
}

void TagStack::WriteTag(TagContext tag)
{
    if (_tags.size() >= Limits::ElementDepth)
        throw RtfError("The document's lists and tables are nested too deeply.");
    _writer.WriteStartElement(tag.Name());
    if (const QString style = tag.ToString(); !style.isEmpty())
        _writer.Attr("style", style);
    // Runs before the push, so that the new element counts as content of its parent.
    if (!IsEmpty())
        NoteContent();
    _tags.push_back(std::move(tag));
}

void TagStack::WriteTag(Element element, const FormatContext& formats, const std::function<bool(const Token&)>& takes)
{
    TagContext tag = NewTag(element);
    for (const Token& token : formats) {
        if (takes(token))
            tag.Add(token);
    }
    WriteTag(std::move(tag));
}

void TagStack::WriteLineBreak()
{
    _writer.WriteStartElement("br").WriteEndElement();
    NoteContent();
    // Has to follow NoteContent, which clears the flag.
    _afterLineBreak = true;
}

void TagStack::NoteContent()
{
    ++Top().childCount;
    _afterLineBreak = false;
}

void TagStack::KeepTrailingLine()
{
    // Clearing the flag keeps a second call from adding another space.
    if (std::exchange(_afterLineBreak, false))
        _writer.WriteString(u"\u00A0");
}

void TagStack::EndTag()
{
    // An empty block gets a `br`, so that it keeps the height of a line. Spans skip this and leave
    // the flag set: a break at the end of a `strong` is still seen when its paragraph closes.
    if (Top().Type() == TagType::Paragraph) {
        if (Top().childCount == 0)
            _writer.WriteStartElement("br").WriteEndElement();
        else
            KeepTrailingLine();
    }
    _writer.WriteEndElement();
    _tags.pop_back();
}

void TagStack::EndUntil(std::initializer_list<Element> elements)
{
    // The outermost element stays open even if none matches.
    while (_tags.size() > 1 && !TopIs(elements))
        EndTag();
}

void TagStack::EndSpans()
{
    // Expects a block beneath the spans, since Top needs a stack that is not empty.
    while (Top().Type() == TagType::Span)
        EndTag();
}

void TagStack::EndAllBut(size_t count)
{
    while (_tags.size() > count)
        EndTag();
}

} // namespace halcyra
