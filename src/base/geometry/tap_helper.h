// Tells a tap, a press and release that barely moved, from a drag.
#pragma once

#include <QPolygonF>

namespace pavilune::TapHelper {

/// In screen pixels.
inline constexpr double Tolerance = 30;
/// How far round what is drawn a tap still meets it, in screen pixels: a thin line or figure is as easy to hit at any
/// zoom.
inline constexpr double Reach = 6;

bool IsTap(QPointF start, QPointF end);
/// For points in the units of an item that is shown at `zoom`, so that the allowance on screen stays the same.
bool IsTap(const QPolygonF& points, double zoom);

} // namespace pavilune::TapHelper
