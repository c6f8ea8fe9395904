// Shapes and pictures for tests, and a look at what a scene shows.
#pragma once

#include "entities/pictures/picture.h"
#include "entities/shapes/shape.h"

#include <QImage>

class QGraphicsScene;

namespace pavilune::test {

std::shared_ptr<Shape> MakeShape(EntityType type, const QRectF& rect, const PenAttributes& pen = {});

/// A PNG whose quarters are red and green above, blue and yellow below.
QByteArray QuarteredPng(QSize size = {40, 40});
/// A picture of those quarters.
std::shared_ptr<Picture> MakePicture(const QRectF& rect);

/// One pixel for each unit, from the scene's origin, on transparency.
QImage RenderScene(QGraphicsScene& scene, QSize size);

} // namespace pavilune::test
