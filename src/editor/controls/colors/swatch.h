// One round cell of a palette. Without a valid colour it is the cell that adds one.
#pragma once

#include "editor/controls/common/painted_button.h"

namespace pavilune::editor {

class Swatch : public PaintedButton {
    Q_OBJECT

public:
    explicit Swatch(const QColor& color);

    QColor Color() const { return _color; }
    /// A disc with an edge that sets it off from any background.
    static void PaintDisc(QPainter& painter, QPointF center, double radius, const QBrush& fill);
    /// Such a disc, for a button or a field.
    static QIcon Icon(const QColor& color);

protected:
    void PaintFace(QPainter& painter) override;
    QRect PanelRect() const override;

private:
    QColor _color;
};

} // namespace pavilune::editor
