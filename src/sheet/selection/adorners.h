// The frame and the handles round a selection: where they lie, which of them a press means, and how they look.
// A plain value in page coordinates. On screen the handles have one size, whatever the zoom.
#pragma once

#include "entities/entity.h"

#include <QPolygonF>
#include <QTransform>

#include <optional>
#include <vector>

class QPainter;

namespace pavilune {

struct Adorner {
    /// The diameter of what can be grabbed, in screen pixels.
    static constexpr double Size = 48;

    bool IsRotate() const;
    bool IsCrop() const;

    /// A number of Vertex.
    int index = 0;
    QPointF center;
};

class Adorners {
public:
    Adorners() = default;
    /// A line has handles at its ends, and a picture also on its edges.
    explicit Adorners(const Entity& entity);
    explicit Adorners(const QRectF& group);

    Adorners Transformed(const QTransform& transform) const;
    const std::vector<Adorner>& Handles() const { return _handles; }

    /// The nearest within reach. On a small frame they reach less far inward, so that it can still be grabbed.
    std::optional<Adorner> HandleAt(QPointF point, double zoom) const;
    /// Where a press grabs the selection itself.
    QRectF GrabArea(double zoom) const;
    /// Around all that is painted or can be grabbed.
    QRectF Extent(double zoom) const;

    /// The handle with the index `lit` shows its whole size.
    void Paint(QPainter& painter, double zoom, std::optional<int> lit) const;
    /// The look of the frame, for the line that is drawn to select.
    static void PaintTrace(QPainter& painter, double zoom, const QPolygonF& trace);

private:
    void PlaceHandles(bool withCrop);

    /// Four corners, from the top left clockwise.
    QPolygonF _frame;
    std::vector<Adorner> _handles;
};

} // namespace pavilune
