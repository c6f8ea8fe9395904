// Tells which figure a single stroke shows, by geometry alone. It is quick, and safe to call on any thread.
#pragma once

#include <QPolygonF>
#include <QString>

namespace pavilune {

enum class InkDrawingKind {
    /// Anything else: writing, lines, scribbles.
    Drawing,
    Circle,
    Ellipse,
    Triangle,
    IsoscelesTriangle,
    EquilateralTriangle,
    RightTriangle,
    Quadrilateral,
    Rectangle,
    Square,
    Diamond,
    Trapezoid,
    Parallelogram,
    Pentagon,
    Hexagon,
};

QString NameOf(InkDrawingKind kind);

namespace InkAnalyzer {

/// The stroke may have any size and begin anywhere on the figure, and may wobble, overshoot or stop a little short.
InkDrawingKind Classify(const QPolygonF& stroke);

} // namespace InkAnalyzer

} // namespace pavilune
