/*
 * Draws an SVG picture over a common sky and keeps the result as an image, which is rendered anew
 * when the drawing, size or pixel density changes.
 */
#include "editor/help/illustration.h"

#include "platform/ui/metrics.h"

#include <QPainter>
#include <QSvgRenderer>

namespace pavilune::help {
namespace {

/// The view box of every drawing.
constexpr QSize Canvas(640, 280);

QImage Render(const QString& name, QSize pixels)
{
    QImage picture(pixels, QImage::Format_RGB32);
    picture.fill(Qt::black);
    QPainter painter(&picture);
    // The sky comes first, so that the drawing lies on top of it.
    for (const QString& layer : {QString("sky"), name})
        QSvgRenderer(QString(":/help/art/%1.svg").arg(layer)).render(&painter);
    return picture;
}

} // namespace

Illustration::Illustration()
{
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void Illustration::SetDrawing(const QString& name)
{
    _name = name;
    // An empty image never matches the widget's size, which makes the next paint render the new
    // drawing.
    _picture = {};
    update();
}

int Illustration::heightForWidth(int width) const
{
    // Multiplies before dividing, as 280 / 640 would be 0 in integers. A width of 520 gives 227.
    return width * Canvas.height() / Canvas.width();
}

void Illustration::paintEvent(QPaintEvent*)
{
    const qreal density = devicePixelRatio();
    if (_picture.size() != size() * density)
        _picture = Render(_name, size() * density);
    QBrush brush(_picture);
    // The image is in device pixels; at a density of 2 the brush is halved to fit the widget's
    // coordinates.
    brush.setTransform(QTransform::fromScale(1 / density, 1 / density));

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(brush);
    // The rectangle reaches below the widget by the radius, so its lower corners are cut off and
    // only the upper ones look round.
    painter.drawRoundedRect(rect().adjusted(0, 0, 0, Metrics::CardRadius), Metrics::CardRadius, Metrics::CardRadius);
}

} // namespace pavilune::help
