// Ink for tests and measurements. The same arguments always give the same strokes.
#pragma once

#include "platform/ink/ink_stroke.h"

#include <QRectF>

namespace pavilune::test {

/// A few joined letters' worth of loops that fill `box`, with the pressure rising and falling.
InkPoints Scribble(const QRectF& box, unsigned seed = 1, int points = 50);

/// `count` scribbles of 50 points in lines 55 apart, each with its times. When `area` is full they start over.
InkStrokeList Handwriting(int count, const QRectF& area = {150, 150, 2200, 2900}, unsigned seed = 1);

/// A straight stroke of medium pressure with evenly spaced points.
InkStrokePtr StraightStroke(QPointF from, QPointF to, const InkDrawingAttributes& attributes = {}, int points = 21);

} // namespace pavilune::test
