/*
 * Makes small shapes, pictures and images for the entity tests, and renders a scene so that single
 * pixels can be checked.
 */
#include "entities/support/sample_entities.h"

#include "platform/imaging/imaging.h"

#include <QGraphicsScene>
#include <QPainter>

namespace pavilune::test {

// The corners are taken as they are, so a negative width gives a shape drawn leftwards. The type
// must be one that the factory knows, as its result is used unchecked.
std::shared_ptr<Shape> MakeShape(EntityType type, const QRectF& rect, const PenAttributes& pen)
{
    std::shared_ptr<Shape> shape = ShapeFactory::Create(type);
    shape->Geometry() = {rect.topLeft(), rect.bottomRight()};
    shape->SetAttributes(pen);
    return shape;
}

QByteArray QuarteredPng(QSize size)
{
    QImage quarters(2, 2, QImage::Format_RGB32);
    quarters.setPixelColor(0, 0, Qt::red);
    quarters.setPixelColor(1, 0, Qt::green);
    quarters.setPixelColor(0, 1, Qt::blue);
    quarters.setPixelColor(1, 1, Qt::yellow);
    // Scaling is the fast kind by default, which does not blend, so the quarters keep pure colours
    // and sharp edges at any size.
    return Imaging::EncodePng(quarters.scaled(size));
}

std::shared_ptr<Picture> MakePicture(const QRectF& rect)
{
    return std::make_shared<Picture>(PictureSource::FromBytes(QuarteredPng()),
                                     EntityGeometry{rect.topLeft(), rect.bottomRight()});
}

QImage RenderScene(QGraphicsScene& scene, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Source and target are the same rectangle, so one scene unit is one pixel.
    scene.render(&painter, image.rect(), image.rect());
    return image;
}

} // namespace pavilune::test
