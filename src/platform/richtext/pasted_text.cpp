#include "platform/richtext/pasted_text.h"

#include <QMimeData>
#include <QTextDocumentFragment>

namespace pavilune::PastedText {

QString PlainOf(const QMimeData& content)
{
    if (content.hasText())
        return content.text();
    if (!content.hasHtml())
        return {};
    // A picture in the HTML leaves a mark in its text, which stands for nothing without it.
    QString text = QTextDocumentFragment::fromHtml(content.html()).toPlainText();
    text.remove(QChar::ObjectReplacementCharacter);
    return text.trimmed().isEmpty() ? QString() : text;
}

} // namespace pavilune::PastedText
