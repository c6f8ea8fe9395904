// Converts between the user's pens and the attributes that ink is drawn with.
#pragma once

#include "base/pen_attributes.h"
#include "platform/ink/ink_drawing_attributes.h"

namespace pavilune::DrawingAttributes {

/// `zoom` scales the nib, for a canvas that is not zoomed with the page.
InkDrawingAttributes Pen2Attributes(const PenAttributes& pen, double zoom = 1);
PenAttributes Attributes2Pen(const InkDrawingAttributes& attributes);

/// Old files mark a highlighter only by a translucent colour.
bool IsLegacy(const InkDrawingAttributes& attributes);
/// Makes such attributes those of a highlighter with an opaque colour, and leaves others as they are.
InkDrawingAttributes Convert(InkDrawingAttributes attributes);

} // namespace pavilune::DrawingAttributes
