// The inline elements around a run of text.
#pragma once

#include "halcyra/interpreting/format_context.h"

namespace halcyra {

class HtmlTextWriter;
class TagStack;

/// Closes and opens inline elements in the open paragraph, until the character formats in force are those of `run`.
void EnsureSpans(const FormatContext& run, TagStack& tags, HtmlTextWriter& writer);

} // namespace halcyra
