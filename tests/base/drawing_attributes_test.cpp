/*
 * Turns a pen of each listed type into drawing attributes and back, and checks nib, scale and
 * pressure on the way.
 */
#include "base/drawing_attributes.h"
#include "support/test_support.h"

namespace pavilune {
namespace {

using enum PenAttributes::Type;

TEST(DrawingAttributes, EveryPenHasItsNibAndIsRecognisedByIt)
{
    // The nibs for size 5: Calligraphy is twice as high as wide, and both highlighters are four
    // times the size.
    const struct {
        PenAttributes::Type type;
        QSizeF size;
        PenTipShape tip;
    } pens[] = {
        {Marker, {5, 5}, PenTipShape::Circle},
        {Pencil, {5, 5}, PenTipShape::Circle},
        {Calligraphy, {5, 10}, PenTipShape::Rectangle},
        {Highlighter, {20, 20}, PenTipShape::Circle},
        {HighlighterSquared, {20, 20}, PenTipShape::Rectangle},
    };
    for (const auto& [type, size, tip] : pens) {
        const PenAttributes pen{.color = Qt::red, .size = 5, .type = type};
        const InkDrawingAttributes attributes = DrawingAttributes::Pen2Attributes(pen);
        EXPECT_EQ(attributes.size, size);
        EXPECT_EQ(attributes.penTip, tip);
        // Marker and Pencil share size and tip, so the attributes must tell them apart by
        // something else.
        EXPECT_EQ(DrawingAttributes::Attributes2Pen(attributes), pen);
        EXPECT_EQ(DrawingAttributes::Pen2Attributes(pen, 0.5).size, size / 2);
        // Pencil alone keeps its pressure when asked to ignore it.
        EXPECT_EQ(DrawingAttributes::Pen2Attributes({.type = type, .ignorePressure = true}).ignorePressure,
                  type != Pencil);
    }
}

} // namespace
} // namespace pavilune
