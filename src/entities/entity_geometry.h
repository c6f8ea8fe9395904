// Where an entity, or a selected group, lies on its page: an upright rectangle that is turned about the centre of
// its visible part. A plain value, in page coordinates. After changing an entity's, call its UpdatePoints.
#pragma once

#include "entities/entity_transform.h"

#include <QPointF>
#include <QRectF>
#include <QTransform>

namespace pavilune {

struct EntityGeometry {
    /// Opposite corners: where the drawing gesture began and ended. Outlines depend on that direction.
    QPointF p1;
    QPointF p2;
    /// Degrees, clockwise on screen.
    double rotateAngle = 0;
    /// A picture's crop window, relative to the source rectangle's top-left corner. Absent when not cropped.
    QRectF clipRectangle{};

    bool operator==(const EntityGeometry&) const = default;

    bool IsEmpty() const { return GetSourceRectangle().isNull(); }
    bool IsCropped() const { return !clipRectangle.isNull(); }
    bool IsRotated() const { return rotateAngle != 0; }

    /// Between the corners: neither cropped nor rotated.
    QRectF GetSourceRectangle() const { return QRectF(p1, p2).normalized(); }
    /// The visible part, not rotated.
    QRectF GetBoundingRectangle() const;
    /// The upright box around the rotated visible part.
    QRectF GetAlignedBoundingRectangle() const;
    /// The visible part, relative to the source rectangle's top-left corner.
    QRectF GetClipRectangleValue() const;

    /// Sets the source rectangle, so for a cropped picture it is the counterpart of GetSourceRectangle. The corners
    /// keep their roles, and the crop window scales with the width.
    void SetBoundingRectangle(const QRectF& rect);
    void SetClipRectangle(const QRectF& rect) { clipRectangle = rect.isNull() ? QRectF() : rect; }
    /// Moves p2 toward `point`, but keeps the rectangle square.
    void SetP2Constrained(QPointF point);

    void TransformP1P2(const QTransform& transform);
    void TransformBoundingRectangle(const QTransform& transform);
    /// Follows the transform with the centre alone.
    void TransformBoundingRectangleCenter(const QTransform& transform);

    /// Turns until the top-left corner points at `point`.
    void SetRotateAngleByPoint(QPointF point);
    /// The rotation in page coordinates.
    RotateTransform GetAbsoluteRotateTransform() const;
    /// The rotation in coordinates whose origin is the source rectangle's top-left corner.
    RotateTransform GetRelativeRotateTransform() const;

    // Dragging a handle by `delta`; see vertex.h for the numbers. What is not dragged stays where it is on screen.

    void MoveCorner(QPointF delta, int vertex);
    /// Keeps the proportions. A drag that would leave no size does nothing.
    void MoveCornerConstrained(QPointF delta, int vertex);
    /// For lines: the left handles move p1, the right ones p2.
    void MovePoint(QPointF delta, int vertex);
    /// Moves an edge of the crop window.
    void Clip(QPointF delta, int edge);
};

} // namespace pavilune
