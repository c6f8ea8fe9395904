/*
 * Shows the eraser and the laser as an image in the view's overlay, in place of the system's
 * cursor. SetCursor picks the look for a mode, and the image then follows the pointer through the
 * view's PointerSeen signal. EraserMove places the eraser directly, whatever the mode. One image
 * exists at a time, held by a QPointer, so the calls do nothing before Initialize or after the
 * overlay has deleted its child.
 */
#include "sheet/input/custom_cursor.h"

#include "entities/ink/point_eraser.h"
#include "platform/view/page_view.h"

#include <QGraphicsObject>
#include <QPainter>
#include <QPointer>
#include <QRadialGradient>

#include <limits>
#include <optional>

namespace pavilune::CustomCursor {
namespace {

enum class Look { Eraser, Laser };

constexpr double LaserSize = 50;

/// Light with a dark rim, so that it shows on any paper.
void PaintEraser(QPainter& painter, const QRectF& area)
{
    const double corner = area.width() / 5;
    painter.setPen(QPen(QColor(90, 96, 104), 1.5));
    painter.setBrush(QColor(255, 255, 255, 170));
    // Half of the pen, 0.75, falls outside the rectangle drawn. The inset of 1 keeps the rim
    // within boundingRect, so moving the image leaves no trace.
    painter.drawRoundedRect(area.adjusted(1, 1, -1, -1), corner, corner);
}

void PaintLaser(QPainter& painter, const QRectF& area)
{
    QRadialGradient glow(area.center(), area.width() / 2);
    // The last stop is fully transparent, so the corners of the filled square do not show.
    glow.setStops({{0, QColor(255, 225, 220)},
                   {0.14, QColor(255, 40, 30)},
                   {0.3, QColor(255, 20, 20, 220)},
                   {0.45, QColor(255, 20, 20, 70)},
                   {1, QColor(255, 20, 20, 0)}});
    painter.fillRect(area, glow);
}

class CursorImage : public QGraphicsObject {
public:
    explicit CursorImage(PageView& view) : QGraphicsObject(view.Overlay()), _view(view)
    {
        setZValue(std::numeric_limits<double>::max());
        hide();
        connect(&view, &PageView::PointerSeen, this, &CursorImage::Follow);
        connect(&view, &PageView::ViewChanging, this, [this] { hide(); });
    }

    /// Nothing for the system's arrow.
    void SetToolLook(std::optional<Look> look)
    {
        _toolLook = look;
        // Where the pointer is becomes known with its next event, which shows the image again.
        hide();
        if (look)
            _view.viewport()->setCursor(Qt::BlankCursor);
        else
            _view.viewport()->unsetCursor();
    }

    void ShowAt(QPointF point, Look look)
    {
        const double size = look == Look::Eraser ? PointEraser::GetSize() : LaserSize;
        if (look != _look || size != _size) {
            // Must come before _size changes, as the scene still needs the old boundingRect to
            // clear that area.
            prepareGeometryChange();
            _look = look;
            _size = size;
        }
        setPos(point);
        show();
    }

    QRectF boundingRect() const override { return {-_size / 2, -_size / 2, _size, _size}; }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        painter->setRenderHint(QPainter::Antialiasing);
        (_look == Look::Eraser ? PaintEraser : PaintLaser)(*painter, boundingRect());
    }

private:
    void Follow(const PointerEvent& event)
    {
        if (event.phase == PointerPhase::Exit)
            hide();
        else if (_toolLook)
            ShowAt(event.viewPosition, *_toolLook);
    }

    PageView& _view;
    std::optional<Look> _toolLook;
    Look _look = Look::Eraser;
    double _size = 0;
};

QPointer<CursorImage> image;

} // namespace

void Initialize(PageView* view)
{
    // An image keeps a reference to its view, so another view needs a new image.
    delete image;
    image = new CursorImage(*view);
}

void SetCursor(Modes mode)
{
    if (!image)
        return;
    if (mode == Modes::Erasing)
        image->SetToolLook(Look::Eraser);
    else if (mode == Modes::Viewing)
        image->SetToolLook(Look::Laser);
    else
        image->SetToolLook(std::nullopt);
}

void EraserMove(QPointF viewPosition)
{
    if (image)
        image->ShowAt(viewPosition, Look::Eraser);
}

void Hide()
{
    // The look of the tool is kept, so in erasing mode the next pointer event brings the image
    // back.
    if (image)
        image->hide();
}

} // namespace pavilune::CustomCursor
