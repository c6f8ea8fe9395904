/*
 * Reads the target, title and address of a hyperlink from a field's instruction, split into
 * arguments first.
 */
#include "halcyra/tokens/links.h"

#include <QStringList>

namespace halcyra {
namespace {

/// Splits at the blanks outside double quotes, and drops the quotes.
QStringList Arguments(const QString& instruction)
{
    QStringList arguments;
    bool quoted = false;
    bool between = true;
    for (const QChar character : instruction) {
        if (character == u' ' && !quoted) {
            between = true;
            continue;
        }
        // An argument begins with its first character, so blanks in a row add none, while an empty
        // pair of quotes adds an empty one.
        if (std::exchange(between, false))
            arguments.emplace_back();
        if (character == u'"')
            quoted = !quoted;
        else
            arguments.last() += character;
    }
    return arguments;
}

} // namespace

std::optional<HyperlinkToken> HyperlinkToken::FromField(const QString& instruction)
{
    const QStringList arguments = Arguments(instruction);
    // For an empty list, value gives an empty string, which is no match.
    if (arguments.value(0) != u"HYPERLINK")
        return std::nullopt;

    HyperlinkToken link;
    QString anchor;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // A switch at the very end, with no argument after it, reads as an empty string in the
        // same way.
        if (argument == u"\\l")
            anchor = arguments.value(++i);
        else if (argument == u"\\o")
            link.title = arguments.value(++i);
        else if (argument == u"\\t")
            link.target = arguments.value(++i);
        else if (argument == u"\\n")
            link.target = "_blank";
        else if (argument != u"\\m" && argument != u"\\h")
            link.url = argument;
    }
    // HYPERLINK "a.htm" \l "top" gives a.htm#top; without the address it gives #top.
    if (!anchor.isEmpty())
        link.url += u'#' + anchor;
    return link;
}

} // namespace halcyra
