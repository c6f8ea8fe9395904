/*
 * Turns lengths, colors, borders and fonts into the text of CSS values. The functions keep no
 * state and build on each other: lengths go through Number, and a border joins a whole-pixel
 * thickness, a style word and, if it has one, a color. Styles that CSS doesn't know are mapped to
 * the nearest word that it does.
 */
#include "halcyra/html/css.h"

#include "halcyra/tokens/border_token.h"
#include "halcyra/tokens/font.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace halcyra::Css {
namespace {

QString StyleWord(BorderStyle style)
{
    using enum BorderStyle;
    switch (style) {
    case Double:
    case DoubleWavy:
        return "double";
    case Dotted:
    case DotDotDashed:
        return "dotted";
    case Dashed:
    case DashedSmall:
    case DotDashed:
        return "dashed";
    case Inset:
        return "inset";
    case Outset:
        return "outset";
    case Embossed:
    case Frame:
        return "ridge";
    case Engraved:
        return "groove";
    default:
        // The range test depends on the order of the enumerators: a style added between these two
        // becomes a double line, and one added elsewhere a solid line unless it gets a case.
        return style >= Triple && style <= ThinThickThinLarge ? "double" : "solid";
    }
}

/// In whole pixels.
double GetThickness(const BorderToken& border)
{
    if (border.style == BorderStyle::None)
        return 0;
    const double width = border.width.ToPx();
    if (width <= 0) {
        // A border with a style but no width still has to show. One pixel is enough for a single
        // line, but a double line needs three: two lines and the gap.
        const QString word = StyleWord(border.style);
        return word == u"solid" || word == u"dotted" || word == u"dashed" ? 1 : 3;
    }
    if (width < 0.5 || border.style == BorderStyle::Hairline)
        return 0;
    // The width is doubled before rounding, so 1.3 pixels become 3 and not 2.
    return std::round(border.style == BorderStyle::DoubleThick ? 2 * width : width);
}

/// A name comes from the document, so it must not be able to end the property.
QString FamilyName(const QString& name)
{
    const auto isPlain = [](QChar c) { return c.isLetterOrNumber() || c == u'-' || c == u'_'; };
    // An empty name passes this test too and comes back empty, which lets FontFamily drop it.
    if (std::ranges::all_of(name, isPlain))
        return name;
    QString quoted = "\"";
    for (const QChar character : name) {
        if (character == u'"' || character == u'\\')
            quoted += u'\\';
        // A line break would end a CSS string early, so control characters become spaces.
        quoted += character < u' ' ? u' ' : character;
    }
    return quoted + u'"';
}

} // namespace

QString Number(double value)
{
    // Rounding to whole tenths first keeps the digits exact: 12.34 gives 123 and "12.3", while 3.0
    // gives 30 and "3". A value such as -0.04 rounds to no tenths and loses its sign, so "-0"
    // can't appear.
    const qint64 tenths = std::llround(std::abs(value) * 10);
    const QString digits = QString::number(tenths / 10) + (tenths % 10 ? u'.' + QString::number(tenths % 10) : "");
    return value < 0 && tenths > 0 ? u'-' + digits : digits;
}

QString WholeNumber(double value)
{
    return QString::number(std::llround(value));
}

QString PxString(UnitValue length)
{
    const QString number = Number(length.ToPx());
    // Zero needs no unit in CSS.
    return number == u"0" ? number : number + "px";
}

QString BoxString(const Box& box)
{
    QStringList sides;
    for (const UnitValue& side : box)
        sides += PxString(side);
    // Four equal sides shrink to one value. The sides are compared as text, so lengths that differ
    // only below the rounding count as equal.
    return sides.count(sides.first()) == sides.size() ? sides.first() : sides.join(u' ');
}

QString ColorString(ColorValue color)
{
    return u'#' + color.ToString();
}

QString BorderString(const BorderToken& border)
{
    const double thickness = GetThickness(border);
    if (thickness <= 0)
        return "none";
    const QString line = WholeNumber(thickness) + "px " + StyleWord(border.style);
    return border.color ? line + u' ' + ColorString(*border.color) : line;
}

QString FontFamily(const Font& font)
{
    // Indexed by the font's category, so the order must follow that enumeration; at() throws for a
    // category beyond the end. The blank entries are removed below, as is an empty name.
    constexpr std::array generics{"", "serif", "sans-serif", "monospace", "cursive", "fantasy", "", ""};
    QStringList families{FamilyName(font.name), generics.at(static_cast<size_t>(font.category))};
    families.removeAll(QString());
    return families.join(", ");
}

} // namespace halcyra::Css
