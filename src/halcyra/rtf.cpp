/*
 * Parses a source into a Document and lets an Interpreter report it to a writer. The overload that
 * returns a string builds on the one for a text writer, which chooses between two HTML writers.
 */
#include "halcyra/rtf.h"

#include "halcyra/html/deencapsulation_writer.h"
#include "halcyra/html/html_text_writer.h"
#include "halcyra/html/html_writer.h"
#include "halcyra/interpreting/interpreter.h"
#include "halcyra/reading/parser.h"

namespace halcyra::Rtf {

QString ToHtml(const RtfSource& source, const RtfHtmlSettings& settings)
{
    QString html;
    HtmlTextWriter writer(html, settings);
    ToHtml(source, writer, settings);
    writer.Flush();
    return html;
}

void ToHtml(const RtfSource& source, HtmlTextWriter& writer, const RtfHtmlSettings& settings)
{
    const Document document = Parser::Parse(source);
    // The tokenizer sets this flag along the way, so the writer can be chosen only after the whole
    // source is parsed.
    if (document.hasHtml) {
        DeencapsulationWriter html(writer);
        Interpreter(document, html).ToHtml();
    } else {
        HtmlWriter html(writer, settings);
        Interpreter(document, html).ToHtml();
    }
}

void ToHtml(const RtfSource& source, IHtmlWriter& writer)
{
    const Document document = Parser::Parse(source);
    Interpreter(document, writer).ToHtml();
}

} // namespace halcyra::Rtf
