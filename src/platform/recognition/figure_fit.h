// Fits an ellipse or a polygon to the closed outline that a stroke traces.
#pragma once

#include <QPolygonF>
#include <QTransform>

#include <optional>

namespace pavilune {

class Outline {
public:
    struct Fit {
        /// How far the outline strays from the figure, in parts of the figure's radius.
        double error = 0;
        /// Of a polygon, in the stroke's coordinates.
        QPolygonF corners;
    };

    /// Cuts off the overshoot and closes the gap. Nothing for a stroke that does not go round once.
    static std::optional<Outline> Of(const QPolygonF& stroke);

    Fit FitEllipse() const;
    Fit FitPolygon(int sides) const;
    /// The short axis over the long one.
    double Roundness() const { return _roundness; }
    /// How far an end of the stroke lies from the outline, in parts of the figure's radius.
    double Stray() const { return _stray; }

private:
    Outline() = default;

    /// Evenly spaced, and stretched so that the figure is as wide as it is high and has a radius of about 1.
    QPolygonF _points;
    QTransform _toStroke;
    double _roundness = 1;
    double _stray = 0;
};

} // namespace pavilune
