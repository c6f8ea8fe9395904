// The elements that are open while HTML is written. Opening and closing them writes their tags.
#pragma once

#include "halcyra/html/tag_context.h"

#include <deque>
#include <functional>
#include <initializer_list>

namespace halcyra {

class HtmlTextWriter;

class TagStack {
public:
    explicit TagStack(HtmlTextWriter& writer) : _writer(writer) {}

    bool IsEmpty() const { return _tags.empty(); }
    TagContext& Top() { return _tags.back(); }
    bool TopIs(std::initializer_list<Element> elements) const;
    int Count(Element element) const;
    /// The innermost element that is no span, or null.
    const TagContext* Block() const;

    /// A tag that can be given its formats, and then be written inside the innermost element.
    TagContext NewTag(Element element) { return {element, IsEmpty() ? nullptr : &Top()}; }
    /// Leaves the start tag open for more attributes.
    void WriteTag(TagContext tag);
    /// Writes an element with those of `formats` that `takes` accepts.
    void WriteTag(Element element, const FormatContext& formats, const std::function<bool(const Token&)>& takes);
    void WriteTag(Element element) { WriteTag(NewTag(element)); }
    void WriteLineBreak();
    /// Counts text or a picture that was written into the innermost element.
    void NoteContent();
    /// Browsers show no empty line for a line break that ends a block, unless something follows it.
    void KeepTrailingLine();

    void EndTag();
    void EndUntil(std::initializer_list<Element> elements);
    void EndSpans();
    void EndAllBut(size_t count);

private:
    HtmlTextWriter& _writer;
    std::deque<TagContext> _tags; ///< A deque, since each tag points to its parent.
    bool _afterLineBreak = false;
};

} // namespace halcyra
