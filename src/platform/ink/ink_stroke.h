// One stroke with its identity. Shared by whoever refers to it, and held by at most one container, which hears of
// every change. A stroke belongs to one thread at a time; hand Data() or a snapshot to a worker.
#pragma once

#include "platform/ink/ink_stroke_data.h"

#include <memory>
#include <vector>

namespace pavilune {

class InkStroke;
class InkStrokeContainer;

using InkStrokeId = quint32;
using InkStrokePtr = std::shared_ptr<InkStroke>;
using InkStrokeList = std::vector<InkStrokePtr>;

class InkStroke {
public:
    static InkStrokePtr Create(InkPoints points, const InkDrawingAttributes& attributes = {},
                               const QTransform& transform = {}, const InkTimes& times = {});
    /// A stroke of medium pressure.
    static InkStrokePtr FromPositions(const QList<QPointF>& positions, const InkDrawingAttributes& attributes = {});

    explicit InkStroke(std::shared_ptr<const InkStrokeData> data);
    Q_DISABLE_COPY_MOVE(InkStroke)

    /// The same ink under a new id, unselected and in no container.
    InkStrokePtr Clone() const;

    /// Unique in this run of the program, and not stored.
    InkStrokeId Id() const { return _id; }
    const std::shared_ptr<const InkStrokeData>& Data() const { return _data; }
    /// Before the point transform.
    InkPoints Points() const { return _data->points; }
    InkDrawingAttributes Attributes() const { return _data->attributes; }
    QTransform PointTransform() const { return _data->transform; }
    InkTimes Times() const { return _data->times; }
    QRectF BoundingRect() const { return _data->bounds; }
    bool Selected() const { return _selected; }

    void SetAttributes(const InkDrawingAttributes& attributes);
    void SetPointTransform(const QTransform& transform);
    /// The flag is neither drawn nor stored, so this is no change of the ink.
    void SetSelected(bool selected) { _selected = selected; }

private:
    friend class InkStrokeContainer;

    void Become(const InkDrawingAttributes& attributes, const QTransform& transform);

    std::shared_ptr<const InkStrokeData> _data;
    InkStrokeContainer* _container = nullptr;
    const InkStrokeId _id;
    bool _selected = false;
};

InkSnapshot SnapshotOf(const InkStrokeList& strokes);
/// New strokes, each with an id of its own.
InkStrokeList StrokesOf(const InkSnapshot& ink);
/// The null rectangle when there are none.
QRectF BoundingRectOf(const InkStrokeList& strokes);

} // namespace pavilune
