/*
 * Maps a pen to ink attributes and back. The attributes have no field for the pen's type, so
 * Pen2Attributes spreads it over kind, tip, highlighter flag and the shape of the nib, and TypeOf
 * reads it from these again; a change to one side needs the same change to the other. Convert
 * deals with old ink, whose translucent colour stands in for the flag.
 */
#include "base/drawing_attributes.h"

namespace pavilune::DrawingAttributes {
namespace {

using Type = PenAttributes::Type;

constexpr double CalligraphyAngle = 45;
constexpr int Opaque = 255;

QSizeF Size(const PenAttributes& pen)
{
    const double width = pen.IsHighlighter() ? pen.size * PenAttributes::HighlighterMultiplier : pen.size;
    return {width, pen.type == Type::Calligraphy ? 2 * width : width};
}

Type TypeOf(const InkDrawingAttributes& attributes)
{
    if (attributes.kind == InkKind::Pencil)
        return Type::Pencil;
    if (attributes.drawAsHighlighter)
        return attributes.penTip == PenTipShape::Rectangle ? Type::HighlighterSquared : Type::Highlighter;
    // A marker and a calligraphy pen differ here only in the nib: size 4 gives 4 x 4 or 4 x 8.
    // Both sides of a marker come from one number, so the exact comparison holds.
    return attributes.size.width() != attributes.size.height() ? Type::Calligraphy : Type::Marker;
}

} // namespace

InkDrawingAttributes Pen2Attributes(const PenAttributes& pen, double zoom)
{
    const bool isPencil = pen.type == Type::Pencil;
    const bool isCalligraphy = pen.type == Type::Calligraphy;
    return {.kind = isPencil ? InkKind::Pencil : InkKind::Default,
            .color = pen.color,
            .size = Size(pen) * zoom,
            .penTip =
                isCalligraphy || pen.type == Type::HighlighterSquared ? PenTipShape::Rectangle : PenTipShape::Circle,
            .penTipAngle = isCalligraphy ? CalligraphyAngle : 0,
            .drawAsHighlighter = pen.IsHighlighter(),
            .ignorePressure = pen.ignorePressure && !isPencil,
            .givenColor = pen.given ? pen.given->color : QColor(),
            .givenOn = pen.given ? pen.given->paper : QColor()};
}

PenAttributes Attributes2Pen(const InkDrawingAttributes& attributes)
{
    // The width is cut to a whole number before the highlighter's factor is taken out: size 5 was
    // drawn 20 wide and comes back as 5.
    PenAttributes pen{.color = attributes.color, .size = int(attributes.size.width()), .type = TypeOf(attributes)};
    if (pen.IsHighlighter())
        pen.size /= PenAttributes::HighlighterMultiplier;
    return pen;
}

bool IsLegacy(const InkDrawingAttributes& attributes)
{
    return attributes.color.alpha() != Opaque;
}

InkDrawingAttributes Convert(InkDrawingAttributes attributes)
{
    // The colour ends opaque, so converting a second time changes nothing.
    if (IsLegacy(attributes)) {
        attributes.drawAsHighlighter = true;
        attributes.color.setAlpha(Opaque);
    }
    return attributes;
}

} // namespace pavilune::DrawingAttributes
