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
    return "data:" + picture.MimeType() + ";base64," + QString::fromLatin1(picture.bytes.toBase64());
}

} // namespace halcyra
