// Builds a document's tree of groups from its tokens, and reads its list tables and its information group.
#pragma once

#include "halcyra/reading/control_words.h"
#include "halcyra/reading/document.h"
#include "halcyra/reading/rtf_source.h"

namespace halcyra::Parser {

/// Throws RtfError. Groups left open, and closing braces too many, are no error.
Document Parse(const RtfSource& source, const Clock& clock = [] { return QDateTime::currentDateTime(); });

} // namespace halcyra::Parser
