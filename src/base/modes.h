// The editing modes and their variants. The settings keep the variants by number, so their order is fixed.
#pragma once

namespace pavilune {

enum class Modes { Inking, Shaping, Texting, Typing, Erasing, Selecting, OnePageSpacing, TwoPagesSpacing, Viewing };

/// What becomes of a finished stroke.
enum class InkingModes { InkFreehand, InkToShape, InkToShapeAndLine };

enum class EraserModes { Stroke, PointSmall, PointMedium, PointLarge };

enum class SelectionModes { Rectangular, Lasso, OnePageSpacing, TwoPagesSpacing };

enum class RulerModes { Ruler, Protractor };

} // namespace pavilune
