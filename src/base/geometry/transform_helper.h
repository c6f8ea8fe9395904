// The transforms that a drag of a selection handle makes.
#pragma once

#include <QRectF>
#include <QTransform>

#include <optional>

namespace pavilune::TransformHelper {

/// Scales about `center`, which is measured from the corner of `rect`. Nothing for a scale that would collapse.
std::optional<QTransform> GetScaleTransform(const QRectF& rect, QPointF center, double scale);

/// Turns clockwise about `center`.
QTransform GetRotateTransform(QPointF center, double degrees);

/// The degrees by which `rect` must turn about its centre for its top-left corner to point at `point`.
double ComputeRotationFromPoint(const QRectF& rect, QPointF point);

} // namespace pavilune::TransformHelper
