// Cuts a stroke for the point eraser, and at the edges between pages.
#pragma once

#include "platform/ink/ink_stroke.h"

namespace pavilune::StrokeSplitter {

/// What is left of `stroke` when an eraser that reaches `tolerance` has moved from `a` to `b` (page coordinates).
/// The pieces are new strokes in no container; `stroke` itself stays as it is.
InkStrokeList Split(const InkStroke& stroke, QPointF a, QPointF b, double tolerance);
/// Whether `pieces` that Split made of `stroke` are all of it as it was: the eraser reached none of it.
bool IsWhole(const InkStrokeList& pieces, const InkStroke& stroke);

/// Cuts `stroke` where it crosses a line y = k * `pitch` of the page, so that each piece belongs to the row between two
/// such lines. Each piece runs on along the stroke beyond the lines of its row by Overrun, where the page that takes
/// it cuts it off, so that the pieces together look as the stroke did: their ends lie wholly beyond the edge. A part
/// that goes no further than that beyond a line is no piece of its own, but that of its neighbours, so a piece is
/// never cut again. Empty when nothing is to be cut; the pieces are new strokes in no container.
InkStrokeList CutAtRows(const InkStroke& stroke, double pitch);
/// How far beyond an edge a piece that CutAtRows makes runs on: as far as the nib reaches up and down, at any pressure.
double Overrun(const InkDrawingAttributes& attributes);

} // namespace pavilune::StrokeSplitter
