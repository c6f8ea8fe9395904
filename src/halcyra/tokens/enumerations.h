// The choices that control words stand for. Where RTF gives a choice by number, these are its numbers.
#pragma once

namespace halcyra {

enum class TextAlignment { Left, Center, Right, Justify };
enum class VerticalAlignment { Top, Center, Bottom };
enum class BorderPosition { Top, Right, Bottom, Left };
enum class CellWidthUnit { Null, Auto, Percentage50, Twip };
enum class FontFamilyCategory { Nil, Roman, Swiss, Modern, Script, Decor, Tech, Bidi };
enum class NamedCodePage { Ansi = 1252, Mac = 10000, Pc = 437, Pca = 850 };

// clang-format off
enum class BorderStyle {
    None, SingleThick, DoubleThick, Double, Dotted, Dashed, Hairline, DashedSmall, DotDashed, DotDotDashed, Inset,
    Outset, Triple, ThickThinSmall, ThinThickSmall, ThinThickThinSmall, ThickThinMedium, ThinThickMedium,
    ThinThickThinMedium, ThickThinLarge, ThinThickLarge, ThinThickThinLarge, Wavy, DoubleWavy, Striped, Embossed,
    Engraved, Frame,
};

/// The numbers between Bullet and NoNumber are the counting systems of other scripts; a token may hold any of them.
enum class NumberingType {
    Numbers, UpperRoman, LowerRoman, UpperLetter, LowerLetter, Ordinal, CardinalText, OrdinalText,
    Bullet = 23, NoNumber = 255,
};
// clang-format on

} // namespace halcyra
