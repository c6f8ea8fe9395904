// Draws shapes. The screen and the page's picture both go through it, so they cannot differ. Safe on any thread.
#pragma once

#include <QRectF>

class QPainter;

namespace pavilune {

class ShapeSnapshot;

class DrawingShapeSession {
public:
    explicit DrawingShapeSession(QPainter& painter) : _painter(painter) {}

    /// Leaves the painter as it was.
    void Draw(const ShapeSnapshot& shape);

    /// The upright box around all that Draw touches: arrowheads and the pen's width too.
    static QRectF DrawnBounds(const ShapeSnapshot& shape);

private:
    void DrawFigure(const ShapeSnapshot& shape);
    QRectF PrepareBox(const ShapeSnapshot& shape);

    QPainter& _painter;
};

} // namespace pavilune
