// Tells a tap, a press and release that barely moved, from a drag.
#pragma once

#include <QPolygonF>

namespace pavilune::TapHelper {

/// In screen pixels.
inline constexpr double Tolerance = 30;

bool IsTap(QPointF start, QPointF end);
/// For points in the units of an item that is shown at `zoom`, so that the allowance on screen stays the same.
bool IsTap(const QPolygonF& points, double zoom);

} // namespace pavilune::TapHelper
