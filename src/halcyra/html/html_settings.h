// The options of one conversion to HTML.
#pragma once

#include <QString>

#include <functional>

namespace halcyra {

class HtmlTextWriter;
struct Picture;

struct HtmlWriterSettings {
    bool indent = false;
    QString indentChars = QStringLiteral("  ");
    QString newLineChars = QStringLiteral("\r\n");
    bool newLineOnAttributes = false;
    QChar quoteChar = u'"';
};

struct RtfHtmlSettings : HtmlWriterSettings {
    /// Writes an empty span that carries the index.
    static void RenderAttachment(int index, HtmlTextWriter& writer);
    static QString DataUri(const Picture& picture);

    std::function<void(int index, HtmlTextWriter& writer)> attachmentRenderer = RenderAttachment;
    /// An empty address leaves the picture out.
    std::function<QString(const Picture& picture)> imageUriGetter = DataUri;
};

} // namespace halcyra
