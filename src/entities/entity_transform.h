// The two ways in which a selection reshapes its entities. Entities stay upright rectangles with an angle, so they
// need the factor or the angle by itself, which a matrix would hide.
#pragma once

#include <QPointF>
#include <QTransform>

#include <variant>

namespace pavilune {

struct ScaleTransform {
    double scaleX = 1;
    double scaleY = 1;
    QPointF center;

    QTransform Matrix() const
    {
        return QTransform::fromTranslate(center.x(), center.y())
            .scale(scaleX, scaleY)
            .translate(-center.x(), -center.y());
    }
    ScaleTransform Inverse() const { return {1 / scaleX, 1 / scaleY, center}; }
};

struct RotateTransform {
    /// Degrees, clockwise on screen.
    double angle = 0;
    QPointF center;

    QTransform Matrix() const
    {
        return QTransform::fromTranslate(center.x(), center.y()).rotate(angle).translate(-center.x(), -center.y());
    }
    RotateTransform Inverse() const { return {-angle, center}; }
};

using EntityTransform = std::variant<ScaleTransform, RotateTransform>;

} // namespace pavilune
