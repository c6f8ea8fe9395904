// Cuts a stroke for the point eraser.
#pragma once

#include "platform/ink/ink_stroke.h"

namespace pavilune::StrokeSplitter {

/// What is left of `stroke` when an eraser that reaches `tolerance` has moved from `a` to `b` (page coordinates).
/// The pieces are new strokes in no container; `stroke` itself stays as it is.
InkStrokeList Split(const InkStroke& stroke, QPointF a, QPointF b, double tolerance);

} // namespace pavilune::StrokeSplitter
