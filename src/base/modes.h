// The editing modes and their variants. The settings keep the variants by number, so their order is fixed.
#pragma once

namespace pavilune {

enum class Modes { Inking, Shaping, Texting, Typing, Erasing, Selecting, OnePageSpacing, TwoPagesSpacing, Viewing };

constexpr bool IsSpacing(Modes mode)
{
    return mode == Modes::OnePageSpacing || mode == Modes::TwoPagesSpacing;
}

/// What becomes of a finished stroke.
enum class InkingModes { InkFreehand, InkToShape, InkToShapeAndLine };

enum class EraserModes { Stroke, PointSmall, PointMedium, PointLarge };

enum class SelectionModes { Rectangular, Lasso, OnePageSpacing, TwoPagesSpacing };

enum class RulerModes { Ruler, Protractor };

/// What writes. Pen and mouse always do; in the last two, fingers only scroll.
enum class InkInputModes { TouchWithWritingPane, Touch, PenOnly, PenWithoutPressure };

/// Where the writing pane's band lies in the view.
enum class WritingAreaPositions { Full, Bottom, BottomPalmGuard, TopPalmGuard };

} // namespace pavilune
