// The two ways in which a selection reshapes its entities. Entities stay upright rectangles with an angle, so they
// need the factor or the angle by itself, which a matrix would hide.
#pragma once

#include "base/geometry/transform_helper.h"

#include <variant>

namespace pavilune {

using EntityTransform = std::variant<ScaleTransform, RotateTransform>;

inline QTransform MatrixOf(const EntityTransform& transform)
{
    return std::visit([](const auto& kind) { return kind.Matrix(); }, transform);
}

} // namespace pavilune
