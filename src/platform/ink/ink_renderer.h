// Draws ink at the resolution of its target. Safe on any thread.
// Highlighters go beneath all other ink, so strokes can be added to a finished picture one by one.
#pragma once

#include "platform/ink/ink_stroke_data.h"

class QImage;
class QPainter;

namespace pavilune::InkRenderer {

/// Draws `ink` over what is there, under the painter's transform and clip.
void Draw(QPainter& painter, const InkSnapshot& ink);
/// Draws what lies within `area` of a stroke that is still being written.
void Draw(QPainter& painter, const QRectF& area, const InkPoints& points, const InkDrawingAttributes& attributes);

/// A transparent picture that holds nothing but ink, and how ink gets there.
struct Layer {
    /// In Format_ARGB32_Premultiplied.
    QImage& image;
    /// From the ink's coordinates to the image's pixels.
    QTransform toPixels;
    /// The pixels that may be changed.
    QRect clip;
};

void Draw(const Layer& layer, const InkStrokeData& stroke);

/// Smoothed edges reach up to this many pixels beyond a stroke's bounds.
inline constexpr double Fringe = 2;
/// The pixels of `within` that ink with the bounds `area` can reach.
QRect PixelsOf(const QRectF& area, const QTransform& toPixels, const QRect& within);

/// How ink gets to the pixels of the painter's device. Its origin falls on a whole pixel, so that scrolling only
/// moves what was drawn.
QTransform PixelTransform(const QPainter& painter);
/// Makes the painter's coordinates the pixels of its device.
void UsePixelCoordinates(QPainter& painter);

} // namespace pavilune::InkRenderer
