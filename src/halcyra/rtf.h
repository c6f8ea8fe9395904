// The converter's entry points. They keep no state, run on any thread, and throw RtfError for malformed input.
#pragma once

#include "halcyra/html/html_settings.h"
#include "halcyra/reading/rtf_source.h"

#include <QString>

namespace halcyra {

class HtmlTextWriter;
class IHtmlWriter;

namespace Rtf {

QString ToHtml(const RtfSource& source, const RtfHtmlSettings& settings = {});
void ToHtml(const RtfSource& source, HtmlTextWriter& writer, const RtfHtmlSettings& settings = {});

/// Reports the document's text, breaks and pictures to a writer of the caller's own, and closes it.
void ToHtml(const RtfSource& source, IHtmlWriter& writer);

} // namespace Rtf
} // namespace halcyra
