// Draws ink at the resolution of its target. Safe on any thread.
// Highlighters go beneath all other ink, so strokes can be added to a finished picture one by one.
#pragma once

#include "platform/ink/ink_stroke_data.h"

class QImage;
class QPainter;

namespace pavilune::InkRenderer {

/// Draws `ink` over what is there, under the painter's transform and clip.
void Draw(QPainter& painter, const InkSnapshot& ink);

/// A transparent picture that holds nothing but ink, and how ink gets there.
struct Layer {
    /// In Format_ARGB32_Premultiplied.
    QImage& image;
    /// From the ink's coordinates to the image's pixels.
    QTransform toPixels;
    /// The pixels that may be changed.
    QRect clip;
};

void Draw(const Layer& layer, const InkSnapshot& ink);
/// A stroke that is still being written.
void Draw(const Layer& layer, const InkPoints& points, const InkDrawingAttributes& attributes);

} // namespace pavilune::InkRenderer
