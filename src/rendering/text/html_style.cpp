/*
 * Turns element names and inline CSS into changes of one style. Both methods touch only what they
 * recognise and leave the other fields alone, so a style copied from the enclosing element keeps
 * what it inherits. Unknown elements and properties are passed over, while a font size that cannot
 * be read throws.
 */
#include "rendering/text/html_style.h"

#include "platform/error.h"

#include <QStringList>

namespace pavilune {
namespace {

double PointsOf(const QString& size)
{
    // A missing unit and an unreadable number both give 0, so one check catches them along with
    // sizes of zero or less: "12pt" gives 12, "12px" throws.
    const double points = size.endsWith("pt") ? size.chopped(2).toDouble() : 0;
    if (points <= 0)
        throw Error(QString("The font size \"%1\" cannot be read.").arg(size));
    return points;
}

/// The first name of a list such as `"Noto Sans", sans-serif`.
QString FamilyOf(const QString& families)
{
    return families.startsWith('"') ? families.section('"', 1, 1) : families.section(',', 0, 0);
}

} // namespace

void HtmlStyle::SetAttribute(QStringView tag)
{
    if (tag == u"strong")
        font.setWeight(QFont::Bold);
    else if (tag == u"em")
        font.setItalic(true);
    else if (tag == u"u")
        underline = true;
    else if (tag == u"s")
        strikethrough = true;
    else if (tag == u"sub")
        script = QTextCharFormat::AlignSubScript;
    else if (tag == u"sup")
        script = QTextCharFormat::AlignSuperScript;
}

void HtmlStyle::ReadAttributes(const QString& css)
{
    for (const QString& declaration : css.split(';', Qt::SkipEmptyParts)) {
        const QString name = declaration.section(':', 0, 0);
        // All that follows the first colon, so a value may hold colons itself. Nothing is trimmed,
        // and names must match exactly.
        const QString value = declaration.section(':', 1);
        if (name == "font-size")
            font.setPointSizeF(PointsOf(value));
        else if (name == "font-family")
            font.setFamilies({FamilyOf(value)});
        else if (name == "color")
            color = QColor::fromString(value);
        else if (name == "text-decoration")
            underline = value == "underline";
        else if (name == "text-transform")
            font.setCapitalization(QFont::AllUppercase);
    }
}

} // namespace pavilune
