// A button at one end of the writing pane, as high as its band. It is a graphics item, so that a finger can press it
// while the hand rests on the palm guard. Owned like any item.
#pragma once

#include "platform/view/pointer_event.h"

#include <QGraphicsObject>
#include <QIcon>

namespace pavilune {
enum class Glyph;
}

namespace pavilune::editor {

class StepButton : public QGraphicsObject, public PointerTarget {
    Q_OBJECT

public:
    static constexpr double Width = 48;

    explicit StepButton(QGraphicsItem* parent) : QGraphicsObject(parent) {}

    /// `nameKey` is the dictionary's key for the tooltip.
    void SetLook(Glyph glyph, const QString& nameKey);
    void Place(QPointF topLeft, double height);

    QRectF boundingRect() const override { return {0, 0, Width, _height}; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    bool OnPointer(const PointerEvent& event) override;

signals:
    void Clicked();

private:
    QIcon _icon;
    double _height = 0;
    bool _hovered = false;
    bool _pressed = false;
};

} // namespace pavilune::editor
