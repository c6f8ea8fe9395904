// Cuts a stroke for the point eraser, and at the edges between pages.
#pragma once

#include "platform/ink/ink_stroke.h"

namespace pavilune::StrokeSplitter {

/// What is left of `stroke` when an eraser that reaches `tolerance` has moved from `a` to `b` (page coordinates).
/// The pieces are new strokes in no container; `stroke` itself stays as it is.
InkStrokeList Split(const InkStroke& stroke, QPointF a, QPointF b, double tolerance);
/// Whether `pieces` that Split made of `stroke` are all of it as it was: the eraser reached none of it.
bool IsWhole(const InkStrokeList& pieces, const InkStroke& stroke);

/// Cuts `stroke` where it crosses a line y = k * `pitch` of the page, so that each piece lies between two such lines.
/// Neighbouring pieces meet where the stroke crossed, and together look as it did. Empty when it crosses none, or
/// touches one only with an end; the pieces are new strokes in no container.
InkStrokeList CutAtRows(const InkStroke& stroke, double pitch);

} // namespace pavilune::StrokeSplitter
