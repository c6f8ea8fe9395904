// The frame and the handles round a selection: where they lie, which of them a press means, and how they look.
// A plain value in page coordinates. On screen the handles have one size, whatever the zoom.
#pragma once

#include "entities/entity.h"

#include <QLineF>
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
    /// The point of the selection that it stands for: its centre, unless the frame is larger than the selection.
    QPointF anchor;
};

class Adorners {
public:
    Adorners() = default;
    /// A line has handles at its ends, and a picture also on its edges.
    explicit Adorners(const Entity& entity);
    explicit Adorners(const QRectF& group) : _kind(Kind::Corners), _rect(group) {}

    /// While a drag shows the selection transformed, in a view at `zoom` that can show no more than `room`. A handle
    /// that would lie beyond it, where no pointer can reach it, stands just inside it: a drag acts on what the handle
    /// stands for, wherever it is grabbed.
    Adorners Shown(const QTransform& preview, double zoom, const QRectF& room = {}) const;

    std::vector<Adorner> Handles() const;
    /// The nearest within reach. On a small frame they reach less far inward, so that it can still be grabbed.
    std::optional<Adorner> HandleAt(QPointF point) const;
    /// Where a press grabs the selection itself.
    QRectF GrabArea() const;
    /// Around all that is painted or can be grabbed.
    QRectF Extent() const;
    /// Around each handle, where a press can grab it.
    std::vector<QRectF> HandleAreas() const;

    /// The handle with the index `lit` shows its whole size.
    void Paint(QPainter& painter, std::optional<int> lit) const;
    /// The look of the frame, for the line that is drawn to select.
    static void PaintTrace(QPainter& painter, double zoom, const QPolygonF& trace);

private:
    enum class Kind { None, Ends, Corners, CornersAndEdges };

    /// Before the transform. It is never so small that the handles would hide what is selected.
    QRectF Frame() const;
    /// Where a handle meant for `center` can be grabbed whole.
    QPointF Reachable(QPointF center) const;

    Kind _kind = Kind::None;
    QRectF _rect;
    QLineF _ends;
    QTransform _transform;
    double _zoom = 1;
    QRectF _room;
};

} // namespace pavilune
