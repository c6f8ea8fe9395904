/*
 * Builds the matrices for scaling and turning about a point, and works out the scale or angle that
 * a drag asks for.
 */
#include "base/geometry/transform_helper.h"

#include <QtMath>

#include <cmath>

namespace pavilune {
namespace {

constexpr double SmallestScale = 0.0001;

QTransform About(QPointF center, const QTransform& transform)
{
    // QTransform applies the left factor first: the centre goes to the origin, the transform acts,
    // and the centre goes back.
    return QTransform::fromTranslate(-center.x(), -center.y()) * transform *
           QTransform::fromTranslate(center.x(), center.y());
}

} // namespace

QTransform ScaleTransform::Matrix() const
{
    return About(center, QTransform::fromScale(scaleX, scaleY));
}

QTransform RotateTransform::Matrix() const
{
    return About(center, QTransform().rotate(angle));
}

std::optional<ScaleTransform> TransformHelper::GetScaleTransform(const QRectF& rect, QPointF center, double scale)
{
    const QPointF origin = rect.topLeft() + center;
    // One infinite or NaN term spoils the sum, so a single test covers all three.
    if (!std::isfinite(scale + origin.x() + origin.y()) || scale < SmallestScale)
        return std::nullopt;
    return ScaleTransform{scale, scale, origin};
}

double TransformHelper::ComputeRotationFromPoint(const QRectF& rect, QPointF point)
{
    // For a square from (0, 0) to (100, 100), the point (100, 0) gives 135 - 45 = 90 degrees.
    const QPointF toCenter = rect.center() - point;
    return qRadiansToDegrees(std::atan2(toCenter.y(), toCenter.x()) - std::atan2(rect.height(), rect.width()));
}

} // namespace pavilune
