/*
 * Appends markup to the output string and keeps a stack of the open elements, from which
 * WriteEndElement takes the name. A start tag stays open after WriteStartElement so that Attr can
 * add to it; the next content ends it through Flush. WriteRaw and WriteDocType don't flush, so a
 * caller that wants raw text after a start tag has to do so first. Indentation follows the depth
 * of the stack, and a line counter decides whether an end tag gets a line of its own.
 */
#include "halcyra/html/html_text_writer.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace halcyra {
namespace {

// HTML gives these no end tag, not even when they are empty.
constexpr QStringView VoidElements[] = {u"area",  u"base",  u"basefont", u"bgsound", u"br",    u"col",
                                        u"embed", u"frame", u"hr",       u"img",     u"input", u"keygen",
                                        u"link",  u"meta",  u"param",    u"source",  u"track", u"wbr"};

struct Entity {
    char32_t character;
    QStringView name;
};

constexpr Entity Entities[] = {{U'"', u"quot"}, {U'&', u"amp"}, {U'\'', u"apos"},
                               {U'<', u"lt"},   {U'>', u"gt"},  {0xA0, u"nbsp"}};

constexpr char16_t FigureSpace = 0x2007;

bool SameName(QStringView a, QStringView b)
{
    return a.size() == b.size() && a.compare(b, Qt::CaseInsensitive) == 0;
}

bool IsVoid(const QString& name)
{
    return std::ranges::any_of(VoidElements, [&](QStringView element) { return SameName(element, name); });
}

// Prefers the name, as in "&lt;", and falls back to a hexadecimal number: U+20AC becomes
// "&#x20AC;".
QString Reference(char32_t character)
{
    const auto* named = std::ranges::find(Entities, character, &Entity::character);
    if (named != std::end(Entities))
        return u'&' + named->name.toString() + u';';
    return QString::asprintf("&#x%X;", static_cast<unsigned>(character));
}

} // namespace

HtmlTextWriter::HtmlTextWriter(QString& output, HtmlWriterSettings settings)
    : _output(output), _settings(std::move(settings))
{}

HtmlTextWriter& HtmlTextWriter::WriteStartElement(const QString& name)
{
    // The parent's start tag has to end before a child begins. Indent comes before the push, so
    // the child is indented by the number of its ancestors.
    Flush();
    Indent();
    _output.append(u'<').append(name);
    // Whatever stands inside svg or math is foreign as well, so the flag passes from parent to
    // child.
    const bool inForeign = !_openTags.empty() && _openTags.back().isForeign;
    _openTags.push_back({name, _line, inForeign || SameName(name, u"svg") || SameName(name, u"math")});
    _inStartTag = true;
    return *this;
}

HtmlTextWriter& HtmlTextWriter::Attr(const QString& name, QStringView value)
{
    if (name.isEmpty())
        throw std::logic_error("Invalid attribute name");
    if (!_inStartTag)
        throw std::logic_error("An attribute can only stand in a start tag");
    if (_settings.indent && _settings.newLineOnAttributes)
        Indent();
    else
        _output += u' ';
    _output += name;
    // A value that is present is escaped for the very quote character that surrounds it.
    if (!value.isEmpty()) {
        _output.append(u'=').append(_settings.quoteChar);
        WriteEscaped(value, _settings.quoteChar);
        _output += _settings.quoteChar;
    }
    return *this;
}

HtmlTextWriter& HtmlTextWriter::WriteEndElement()
{
    if (_openTags.empty())
        throw std::logic_error("No element is open");
    // Taken off the stack before anything is written, so that Indent below puts the end tag at the
    // depth of its start tag.
    const OpenTag tag = std::move(_openTags.back());
    _openTags.pop_back();

    // A start tag that is still open means an element without content. An empty path within svg
    // ends as "<path />" and a br as "<br>", or "<br />" in XHTML; both are then complete. An
    // empty span gets its ">" here and goes on to its end tag.
    if (std::exchange(_inStartTag, false)) {
        const bool standsAlone = tag.isForeign || IsVoid(tag.name);
        _output += tag.isForeign || (standsAlone && _isXhtml) ? QStringView(u" />") : QStringView(u">");
        if (standsAlone)
            return *this;
    } else if (tag.line != _line) {
        // Indent has started a new line since the start tag, so the end tag gets its own line too.
        // Otherwise it follows the text directly.
        Indent();
    }
    _output.append(QStringView(u"</")).append(tag.name).append(u'>');
    return *this;
}

HtmlTextWriter& HtmlTextWriter::WriteString(QStringView text)
{
    Flush();
    // Browsers read a script's text without resolving entities, so escaping would change the code.
    // Only its line ends are converted.
    if (!_openTags.empty() && SameName(_openTags.back().name, u"script"))
        _output += text.toString().replace(u'\n', _settings.newLineChars);
    else
        WriteEscaped(text, std::nullopt);
    return *this;
}

HtmlTextWriter& HtmlTextWriter::WriteCharEntity(char32_t character)
{
    // Half of a surrogate pair is no character, and a reference to it would be invalid.
    if (QChar::isSurrogate(character))
        throw std::logic_error("Invalid surrogate: Missing low character");
    Flush();
    return WriteRaw(Reference(character));
}

HtmlTextWriter& HtmlTextWriter::WriteEntityRef(const QString& name)
{
    Flush();
    return WriteRaw(QString("&%1;").arg(name));
}

HtmlTextWriter& HtmlTextWriter::WriteComment(QString text)
{
    Flush();
    Indent();
    return WriteRaw(QString("<!--%1-->").arg(text.replace(u'\n', _settings.newLineChars)));
}

HtmlTextWriter& HtmlTextWriter::WriteCData(const QString& text)
{
    Flush();
    return WriteRaw(QString("<![CDATA[%1]]>").arg(text));
}

HtmlTextWriter& HtmlTextWriter::WriteDocType(const QString& name, const QString& publicId, const QString& systemId,
                                             const QString& subset)
{
    const auto quoted = [this](const QString& id) { return u' ' + (_settings.quoteChar + id) + _settings.quoteChar; };
    _output += "<!DOCTYPE " + name;
    if (!publicId.isEmpty())
        _output += " PUBLIC" + quoted(publicId);
    // After a public id, the system id follows without a keyword of its own.
    if (!systemId.isEmpty())
        _output += (publicId.isEmpty() ? " SYSTEM" : "") + quoted(systemId);
    if (!subset.isEmpty())
        _output += u'[' + subset + u']';
    // Affects only void elements that are ended later, so the doctype has to come before them.
    _isXhtml = publicId.startsWith("-//W3C//DTD XHTML", Qt::CaseInsensitive);
    return WriteRaw(u">");
}

HtmlTextWriter& HtmlTextWriter::WriteRaw(QStringView text)
{
    _output += text;
    return *this;
}

void HtmlTextWriter::Flush()
{
    // exchange clears the flag, so further calls write nothing until the next start tag.
    if (std::exchange(_inStartTag, false))
        _output += u'>';
}

void HtmlTextWriter::WriteEscaped(QStringView text, std::optional<QChar> quote)
{
    // Without a quote, as for text between tags, the last comparison is false for each character,
    // and quotation marks stay as they are.
    const auto isSpecial = [quote](QChar c) {
        return c == u'&' || c == u'<' || c == u'>' || c == u'\n' || c == QChar::Nbsp || c == FigureSpace || c == quote;
    };
    // Plain stretches go out in one piece: a picture's address has millions of characters.
    for (const auto* next = text.begin();;) {
        // With nothing special left, find_if returns the end, so the rest is written before the
        // loop returns.
        const auto* special = std::find_if(next, text.end(), isSpecial);
        _output += QStringView(next, special);
        if (special == text.end())
            return;
        if (*special == FigureSpace)
            _output += QStringView(u"&#8199;");
        else
            _output += *special == u'\n' ? _settings.newLineChars : Reference(special->unicode());
        // Goes on behind the special character, which has been replaced and must not be written
        // again.
        next = special + 1;
    }
}

void HtmlTextWriter::Indent()
{
    // The very first element must not be preceded by an empty line.
    if (!_settings.indent || _output.isEmpty())
        return;
    _output += _settings.newLineChars + _settings.indentChars.repeated(std::ssize(_openTags));
    // Counts only the lines begun here. Line ends within text don't count, so they don't push an
    // end tag onto a new line.
    ++_line;
}

} // namespace halcyra
