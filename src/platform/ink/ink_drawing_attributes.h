// How a stroke is drawn: its colour, and the nib that is swept along its points.
#pragma once

#include <QColor>
#include <QSizeF>

namespace pavilune {

enum class InkKind { Default, Pencil };
enum class PenTipShape { Circle, Rectangle };

struct InkDrawingAttributes {
    InkKind kind = InkKind::Default;
    QColor color = Qt::black;
    /// The nib at medium pressure. A stroke's point transform does not scale it. A circle uses only the width.
    QSizeF size{2, 2};
    PenTipShape penTip = PenTipShape::Circle;
    /// In degrees, clockwise on screen.
    double penTipAngle = 0;
    /// Translucent, and beneath all other ink.
    bool drawAsHighlighter = false;
    bool ignorePressure = false;
    /// A smooth curve through the points, rather than straight lines between them.
    bool fitToCurve = true;
    /// The colour that the user gave the stroke, and the paper that it was given on, once another paper has shown it.
    /// Neither is drawn nor stored: the stroke shows and keeps `color`.
    QColor givenColor;
    QColor givenOn;

    bool operator==(const InkDrawingAttributes&) const = default;
};

} // namespace pavilune
