// The layer that covers the view in a spacing mode. It takes every press, shows with two dashed lines where the gap
// begins and where it will end, and reports the drag. The view's scene owns it.
#pragma once

#include "platform/view/pointer_event.h"

#include <QGraphicsObject>

#include <optional>

namespace pavilune {
class PageView;
}

namespace pavilune::editor {

class Spacer : public QGraphicsObject, public PointerTarget {
    Q_OBJECT

public:
    explicit Spacer(PageView& view);

    /// Both call off a drag that is under way. The layer disables itself at the end of a drag.
    void Enable();
    void Disable();

    QRectF boundingRect() const override { return _area; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    bool OnPointer(const PointerEvent& event) override;
    bool OnWheel(const WheelTurn& turn) override;

signals:
    void Started(QPointF scenePosition);
    /// `distance` is the whole way down since the start, in page units.
    void Moved(double distance);
    void Ended(double distance);
    void Cancelled();

private:
    void Follow(double pointerY);
    void Cancel();
    /// Of the drag, in the viewport.
    double StartY() const;
    double Distance() const;
    /// Asks for a repaint of the lines and what lies between them.
    void UpdateLines();

    PageView& _view;
    QRectF _area;
    /// In the viewport; nothing while the pointer is away.
    std::optional<double> _pointerY;
    /// In the scene, so that the drag goes on rightly when the wheel scrolls; nothing without a drag.
    std::optional<QPointF> _start;
};

} // namespace pavilune::editor
