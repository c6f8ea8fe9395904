/*
 * Walks through the HTML once, by turns over text and tags, and gives each stretch of text the
 * style on top of a stack. An opening tag pushes a changed copy of the current style and an end
 * tag pops it, so what an element sets ends with the element.
 */
#include "rendering/text/html_runs.h"

#include "platform/error.h"

#include <algorithm>

namespace pavilune {
namespace {

/// The converter writes no other references, and these elements without an end tag.
constexpr std::pair<QStringView, char16_t> References[] = {{u"&lt;", u'<'},    {u"&gt;", u'>'},   {u"&quot;", u'"'},
                                                           {u"&apos;", u'\''}, {u"&nbsp;", u' '}, {u"&#8199;", u' '},
                                                           {u"&amp;", u'&'}};
constexpr QStringView VoidElements[] = {u"br", u"col", u"hr", u"img"};

QString Decoded(QStringView html)
{
    // The ampersand is last in the table, so that one just decoded cannot begin another reference:
    // "&amp;lt;" becomes "&lt;" and not "<".
    QString text = html.toString();
    for (const auto& [reference, character] : References)
        text.replace(reference.toString(), QChar(character));
    return text;
}

QString StyleAttribute(QStringView tag)
{
    constexpr QStringView opening = u" style=\"";
    const qsizetype at = tag.indexOf(opening);
    if (at < 0)
        return {};
    // Cut first and decoded afterwards, since a "&quot;" within the value would otherwise turn
    // into a quote that ends it early.
    const QStringView value = tag.sliced(at + opening.size());
    return Decoded(value.left(value.indexOf('"')));
}

/// `tag` is what stands between the angle brackets.
void ProcessTag(QStringView tag, std::vector<HtmlStyle>& styles)
{
    const QStringView name = tag.left(tag.indexOf(' '));
    if (name.startsWith('/')) {
        // The default style at the bottom is never popped, so back() has an element even after a
        // surplus end tag.
        if (styles.size() > 1)
            styles.pop_back();
    } else if (std::ranges::find(VoidElements, name) == std::end(VoidElements)) {
        // Void elements do not come here: no end tag would pop their style again.
        HtmlStyle style = styles.back();
        style.SetAttribute(name);
        style.ReadAttributes(StyleAttribute(tag));
        styles.push_back(std::move(style));
    }
}

} // namespace

std::vector<HtmlRun> ReadHtmlRuns(QStringView html)
{
    std::vector<HtmlRun> runs;
    std::vector<HtmlStyle> styles(1);
    while (!html.isEmpty()) {
        // Without another '<' the index is -1, for which left() gives the whole rest.
        const QStringView text = html.left(html.indexOf('<'));
        if (!text.isEmpty()) {
            runs.push_back({Decoded(text), styles.back()});
            html = html.sliced(text.size());
            continue;
        }
        const qsizetype end = html.indexOf('>');
        if (end < 0)
            throw Error("A tag in the text of a box does not end.");
        ProcessTag(html.sliced(1, end - 1), styles);
        html = html.sliced(end + 1);
    }
    return runs;
}

} // namespace pavilune
