// Points along the line of a segment. Offsets are measured along an axis, as befits the eraser's square reach.
#pragma once

#include <QLineF>
#include <QPointF>

namespace pavilune::LinearOffsetter {

/// The segment with each end moved `offset` away from the other.
QLineF Extend(QPointF p1, QPointF p2, double offset);

/// The point on the way from `a` towards `b` that stops `offset` short of `c`. Always finite.
QPointF StopShortOf(QPointF a, QPointF b, QPointF c, double offset);

} // namespace pavilune::LinearOffsetter
