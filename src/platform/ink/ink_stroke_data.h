// Everything that is drawn and stored of a stroke. It never changes, so clones, snapshots and workers share it.
#pragma once

#include "platform/ink/ink_drawing_attributes.h"

#include <QList>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QTransform>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace pavilune {

struct InkPoint {
    /// What a mouse or a finger presses with. It draws the nib at its nominal size.
    static constexpr float MediumPressure = 0.5F;

    InkPoint() = default;
    explicit InkPoint(QPointF position, double force = MediumPressure)
        : x(float(position.x())), y(float(position.y())), pressure(float(force))
    {}

    QPointF Position() const { return {x, y}; }
    bool operator==(const InkPoint&) const = default;

    float x = 0;
    float y = 0;
    /// From 0 to 1.
    float pressure = MediumPressure;
};

using InkPoints = QList<InkPoint>;

/// In milliseconds. Only strokes that somebody wrote have them.
struct InkTimes {
    /// Since 1970.
    std::optional<qint64> started;
    std::optional<qint64> duration;

    bool operator==(const InkTimes&) const = default;
};

struct InkStrokeData {
    /// Brings numbers that no pen makes into the range of those that pens make, so that all ink can be drawn and
    /// stored: a nib beyond any paper, a pressure beyond 0 to 1 and places far beyond any page.
    InkStrokeData(InkPoints points, const InkDrawingAttributes& attributes, const QTransform& transform = {},
                  const InkTimes& times = {});

    /// Where the points lie once the transform is applied.
    QPolygonF Positions() const;
    bool operator==(const InkStrokeData&) const = default;

    const InkPoints points;
    const InkDrawingAttributes attributes;
    const QTransform transform;
    const InkTimes times;
    /// Around each run of the spans of a long stroke, as InkGeometry::RunBounds gives them.
    const std::vector<QRectF> runBounds;
    /// Around all that is drawn, transform and nib included.
    const QRectF bounds;

private:
    InkStrokeData(std::pair<InkPoints, QTransform> placed, const InkDrawingAttributes& attributes,
                  const InkTimes& times);
};

/// Ink at one moment, in drawing order. Cheap to take and to copy, and safe on any thread.
using InkSnapshot = std::vector<std::shared_ptr<const InkStrokeData>>;

} // namespace pavilune
