/*
 * Holds the default ways to write an attachment, as a span with its index, and a picture, as a
 * data address that carries the bytes themselves.
 */
#include "halcyra/html/html_settings.h"

#include "halcyra/html/html_text_writer.h"
#include "halcyra/tokens/picture.h"

namespace halcyra {

void RtfHtmlSettings::RenderAttachment(int index, HtmlTextWriter& writer)
{
    writer.WriteStartElement("span").Attr("data-index", QString::number(index)).WriteEndElement();
}

QString RtfHtmlSettings::DataUri(const Picture& picture)
{
    QString uri = "data:" + picture.MimeType() + ";base64,";
    // Base64 is pure ASCII, so reading it as Latin-1 loses nothing.
    uri += QLatin1String(picture.bytes.toBase64());
    return uri;
}

} // namespace halcyra
