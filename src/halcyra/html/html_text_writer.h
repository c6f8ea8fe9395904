// Writes a stream of elements, attributes and text as HTML. Misuse throws std::logic_error.
#pragma once

#include "halcyra/html/html_settings.h"

#include <QString>

#include <optional>
#include <vector>

namespace halcyra {

class HtmlTextWriter {
public:
    /// Appends to `output`, which must outlive the writer.
    explicit HtmlTextWriter(QString& output, HtmlWriterSettings settings = {});

    HtmlTextWriter& WriteStartElement(const QString& name);
    /// An empty value leaves the bare name.
    HtmlTextWriter& Attr(const QString& name, QStringView value);
    HtmlTextWriter& WriteEndElement();

    HtmlTextWriter& WriteString(QStringView text);
    HtmlTextWriter& WriteCharEntity(char32_t character);
    HtmlTextWriter& WriteEntityRef(const QString& name);
    HtmlTextWriter& WriteComment(QString text);
    HtmlTextWriter& WriteCData(const QString& text);
    /// An XHTML public id makes empty elements end in a slash from here on.
    HtmlTextWriter& WriteDocType(const QString& name, const QString& publicId = {}, const QString& systemId = {},
                                 const QString& subset = {});
    /// Goes out as it is, even into a start tag.
    HtmlTextWriter& WriteRaw(QStringView text);

    /// Ends a start tag that still waits for attributes.
    void Flush();

private:
    struct OpenTag {
        QString name;
        int line;
        bool isForeign; ///< SVG or MathML, which follow XML's rules.
    };

    void WriteEscaped(QStringView text, std::optional<QChar> quote);
    void Indent();

    QString& _output;
    HtmlWriterSettings _settings;
    std::vector<OpenTag> _openTags;
    int _line = 1;
    bool _inStartTag = false;
    bool _isXhtml = false;
};

} // namespace halcyra
