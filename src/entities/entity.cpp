/*
 * Applies the changes that all kinds of entity share to the geometry first, and lets UpdatePoints
 * carry the result to the graphics item and the manager.
 */
#include "entities/entity.h"

#include "base/geometry/window_helper.h"
#include "entities/keypoints.h"

#include <QGraphicsItem>

namespace pavilune {

void Entity::UpdatePoints()
{
    QGraphicsItem& element = Element();
    // The corner of the source rectangle, not of the visible part, since the relative rotation
    // measures its centre from there, even for a cropped picture.
    element.setPos(_geometry.GetSourceRectangle().topLeft());
    element.setTransform(_geometry.IsRotated() ? _geometry.GetRelativeRotateTransform().Matrix() : QTransform());
    // Comes last, so that the manager's listeners find the element already in place.
    if (_changed)
        _changed();
}

void Entity::Move(QPointF translation)
{
    _geometry.TransformP1P2(QTransform::fromTranslate(translation.x(), translation.y()));
    UpdatePoints();
}

void Entity::Rotate(const RotateTransform& rotation)
{
    // The centre is carried around the rotation's own centre and the angle is added separately, so
    // the corners stay those of an upright rectangle. An entity at 30 degrees turned by 90 ends at
    // 120.
    _geometry.TransformBoundingRectangleCenter(rotation.Matrix());
    _geometry.rotateAngle += rotation.angle;
    UpdatePoints();
}

void Entity::MoveResizing(QPointF delta, int vertex)
{
    _geometry.MoveCorner(delta, vertex);
}

QPolygonF Entity::GetKeyPoints() const
{
    const QRectF visible = _geometry.GetBoundingRectangle();
    return Keypoints::Generic(visible.topLeft(), visible.bottomRight());
}

QPolygonF Entity::GetAbsoluteKeyPoints() const
{
    return _geometry.GetAbsoluteRotateTransform().Matrix().map(GetKeyPoints());
}

void Entity::SetBoundingRectangleOnScreen(const QGraphicsItem* page)
{
    _geometry.SetBoundingRectangle(FrameworkElementHelper::GetAreaOnScreen(page, _geometry.GetSourceRectangle()));
    UpdatePoints();
}

} // namespace pavilune
