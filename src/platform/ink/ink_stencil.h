// The ruler and the protractor: guides that lie on an ink canvas, which owns them. They move by dragging and turn by
// two fingers or the wheel, and a stroke begun at an edge follows it. Both start hidden, centred on the canvas's
// origin; pos() is the centre and rotation() the angle.
#pragma once

#include "platform/view/pointer_event.h"

#include <QGraphicsObject>
#include <QList>

#include <functional>

namespace pavilune {

class InkCanvas;

/// Takes each position of the pointer in turn, and gives the points by which the stroke goes on along an edge.
using InkGuide = std::function<QList<QPointF>(QPointF pointer)>;

class InkStencil : public QGraphicsObject, public PointerTarget {
public:
    /// The guide for a stroke that begins at `start` and keeps `clearance` from the edge; empty when no edge is near.
    /// All points are the canvas's.
    InkGuide GuideFrom(QPointF start, double clearance) const;

    bool OnPointer(const PointerEvent& event) override;
    bool OnWheel(const WheelTurn& turn) override;
    bool TakesTwoFingers() const override { return true; }
    void OnTwoFingers(const TwoFingerStep& step) override;

protected:
    explicit InkStencil(InkCanvas& canvas);

    /// How far `point` lies outside the nearest edge; negative on the stencil. Both of these work in its own
    /// coordinates.
    virtual double DistanceFromEdge(QPointF point) const = 0;
    virtual InkGuide EdgeGuide(QPointF start, double clearance) const = 0;

private:
    void MoveBy(QPointF offset);
    void TurnAbout(QPointF pivot, double degrees);

    QPointF _grip;
    /// Stencils stand at whole degrees; this is the part of a degree that is not turned yet.
    double _turnRest = 0;
};

class InkRuler : public InkStencil {
public:
    static constexpr double Width = 120;

    explicit InkRuler(InkCanvas& canvas) : InkStencil(canvas) {}

    void SetLength(double length);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    double DistanceFromEdge(QPointF point) const override;
    InkGuide EdgeGuide(QPointF start, double clearance) const override;

    double _length = 1000;
};

/// A full circle, which two fingers also resize.
class InkProtractor : public InkStencil {
public:
    explicit InkProtractor(InkCanvas& canvas) : InkStencil(canvas) {}

    double Radius() const { return _radius; }

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    void OnTwoFingers(const TwoFingerStep& step) override;

private:
    double DistanceFromEdge(QPointF point) const override;
    InkGuide EdgeGuide(QPointF start, double clearance) const override;

    void DrawDegrees(QPainter& painter) const;

    double _radius = 200;
};

} // namespace pavilune
