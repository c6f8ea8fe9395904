// The transforms that a drag of a selection handle makes.
#pragma once

#include <QRectF>
#include <QTransform>

#include <optional>

namespace pavilune {

struct ScaleTransform {
    double scaleX = 1;
    double scaleY = 1;
    QPointF center;

    QTransform Matrix() const;
    ScaleTransform Inverse() const { return {1 / scaleX, 1 / scaleY, center}; }
};

struct RotateTransform {
    /// Degrees, clockwise on screen.
    double angle = 0;
    QPointF center;

    QTransform Matrix() const;
    RotateTransform Inverse() const { return {-angle, center}; }
};

namespace TransformHelper {

/// Scales about `center`, which is measured from the corner of `rect`. Nothing for a scale that would collapse.
std::optional<ScaleTransform> GetScaleTransform(const QRectF& rect, QPointF center, double scale);

/// The degrees by which `rect` must turn about its centre for its top-left corner to point at `point`.
double ComputeRotationFromPoint(const QRectF& rect, QPointF point);

} // namespace TransformHelper

} // namespace pavilune
