// What sets the 38 kinds of shape apart, as one table.
#pragma once

#include "base/entity_type.h"

#include <QPolygonF>

namespace pavilune {

/// Kinds of one class are drawn, resized and rotated alike.
enum class ShapeClass { Line, Arrow, Circle, Ellipse, Rectangle, Bullet, Polygon };

struct ShapeKind {
    EntityType type;
    ShapeClass shapeClass;
    /// One of Keypoints.
    QPolygonF (*outline)(QPointF p1, QPointF p2);
    bool isFilled = false;

    /// Lines, arrows and callouts, which are held by their two ends.
    bool IsLinear() const { return shapeClass == ShapeClass::Line || shapeClass == ShapeClass::Arrow; }

    /// Null for text, and for a value that is no EntityType.
    static const ShapeKind* Find(EntityType type);
};

} // namespace pavilune
