/*
 * Gives shared, unchanging stroke data an identity. A change never touches the data in place: it
 * puts a new object in its place and reports the old and new bounds to the container, if there is
 * one. Clones and snapshots can therefore share data with a stroke and keep what they had.
 */
#include "platform/ink/ink_stroke.h"

#include "platform/ink/ink_stroke_container.h"

#include <atomic>

namespace pavilune {
namespace {

// Raised before use, so the first id is 1. It is atomic because strokes may be made on several
// threads.
std::atomic<InkStrokeId> lastId = 0;

} // namespace

InkStrokePtr InkStroke::Create(InkPoints points, const InkDrawingAttributes& attributes, const QTransform& transform,
                               const InkTimes& times)
{
    return std::make_shared<InkStroke>(
        std::make_shared<InkStrokeData>(std::move(points), attributes, transform, times));
}

InkStrokePtr InkStroke::FromPositions(const QList<QPointF>& positions, const InkDrawingAttributes& attributes)
{
    InkPoints points;
    points.reserve(positions.size());
    for (const QPointF& position : positions)
        points.emplace_back(position);
    return Create(std::move(points), attributes);
}

InkStroke::InkStroke(std::shared_ptr<const InkStrokeData> data) : _data(std::move(data)), _id(++lastId) {}

InkStrokePtr InkStroke::Clone() const
{
    return std::make_shared<InkStroke>(_data);
}

void InkStroke::SetAttributes(const InkDrawingAttributes& attributes)
{
    Become(attributes, _data->transform);
}

void InkStroke::SetPointTransform(const QTransform& transform)
{
    Become(_data->attributes, transform);
}

void InkStroke::Become(const InkDrawingAttributes& attributes, const QTransform& transform)
{
    // Setting what is already there makes no new data and tells the container nothing.
    if (attributes == _data->attributes && transform == _data->transform)
        return;
    // Kept before `_data` is replaced, since the container must also redraw the place that the
    // stroke leaves.
    const QRectF before = _data->bounds;
    _data = std::make_shared<InkStrokeData>(_data->points, attributes, transform, _data->times);
    if (_container)
        _container->StrokeChanged(before, _data->bounds);
}

InkSnapshot SnapshotOf(const InkStrokeList& strokes)
{
    InkSnapshot ink;
    ink.reserve(strokes.size());
    for (const InkStrokePtr& stroke : strokes)
        ink.push_back(stroke->Data());
    return ink;
}

InkStrokeList StrokesOf(const InkSnapshot& ink)
{
    InkStrokeList strokes;
    strokes.reserve(ink.size());
    for (const auto& data : ink)
        strokes.push_back(std::make_shared<InkStroke>(data));
    return strokes;
}

QRectF BoundingRectOf(const InkStrokeList& strokes)
{
    QRectF bounds;
    for (const InkStrokePtr& stroke : strokes)
        bounds |= stroke->BoundingRect();
    return bounds;
}

} // namespace pavilune
