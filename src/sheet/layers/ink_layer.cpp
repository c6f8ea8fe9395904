/*
 * Keeps strokes in a container of the layer's own until a canvas is borrowed, and in the canvas's
 * container from then on. Container() picks the one in force, so finding, moving and resizing work
 * the same with or without a canvas. Taking or giving back a canvas hands the strokes over with
 * the layer's signals blocked, because the ink stays the same. Changed is relayed from whichever
 * container is in use.
 */
#include "sheet/layers/ink_layer.h"

#include "base/drawing_attributes.h"
#include "base/geometry/rect_helper.h"
#include "entities/ink/ink_helpers.h"
#include "entities/ink/linear_offsetter.h"
#include "entities/ink/point_eraser.h"
#include "platform/ink/ink_canvas.h"

#include <algorithm>
#include <iterator>

namespace pavilune {

InkLayer::InkLayer()
{
    connect(&_withoutCanvas, &InkStrokeContainer::Changed, this, &InkLayer::Changed);
}

InkLayer::~InkLayer()
{
    // Giving the canvas back clears it, which is no edit.
    Container().disconnect(this);
}

InkCanvas& InkLayer::TakeCanvas(QGraphicsItem* parent)
{
    if (!_canvas) {
        // _withoutCanvas is wired straight to Changed, so without the blocker the handover would
        // pass for an edit.
        const QSignalBlocker unchanged(this);
        _canvas = InkCanvasRecycler::GetCanvas();
        _canvas->setParentItem(parent);
        // With _canvas set, Container() already means the canvas's container; the source must
        // therefore be named directly.
        Container().AddStrokes(_withoutCanvas.GetStrokes());
        connect(&Container(), &InkStrokeContainer::Changed, this, &InkLayer::Changed);
    }
    return *_canvas;
}

void InkLayer::ReleaseCanvas()
{
    if (!_canvas)
        return;
    const QSignalBlocker unchanged(this);
    // The canvas returns to the pool and may serve another page, so a connection left on it would
    // report that page's edits here.
    Container().disconnect(this);
    // GetStrokes() still reads from the canvas, so this must come before the reset, which clears
    // it.
    _withoutCanvas.AddStrokes(GetStrokes());
    _canvas.reset();
}

InkStrokeContainer& InkLayer::Container()
{
    return _canvas ? _canvas->StrokeContainer() : _withoutCanvas;
}

const InkStrokeContainer& InkLayer::Container() const
{
    return _canvas ? _canvas->StrokeContainer() : _withoutCanvas;
}

InkStrokeList InkDrawingLayer::SelectDrawingLayerWithPoint(QPointF point, double reach) const
{
    InkStrokeList found;
    // Bounds are tested, not ink: a diagonal stroke from (0, 0) to (100, 100) is also found at
    // (90, 10).
    std::ranges::copy_if(GetStrokes(), std::back_inserter(found), [=](const InkStrokePtr& stroke) {
        return RectHelper::IsPointInside(stroke->BoundingRect(), point, reach);
    });
    return found;
}

InkStrokeList InkDrawingLayer::SelectDrawingLayerWithPolyLine(const QPolygonF& lasso)
{
    // The search leaves its result as selection marks in the container, which GetSelected() then
    // collects; hence the method is not const.
    Container().SelectWithPolyLine(lasso);
    return Container().GetSelected();
}

InkStrokeList InkDrawingLayer::SelectDrawingLayerWithLine(QPointF a, QPointF b, double reach)
{
    Container().SelectWithLine(a, b, reach);
    return Container().GetSelected();
}

InkStrokeList InkDrawingLayer::SelectWithLine(QPointF a, QPointF b)
{
    // Those that the eraser crosses on its way, and those that lie under it where it is, however short the way.
    const double tolerance = PointEraser::GetTolerance();
    const QLineF way = LinearOffsetter::Extend(a, b, tolerance);
    Container().SelectWithLine(way.p1(), way.p2(), tolerance);
    return InkStrokeListHelper::SplitStrokesWithPoint(GetStrokes(), b);
}

void InkDrawingLayer::TransformAndAddStrokesToDrawingLayer(const InkStrokeList& strokes, const QTransform& transform)
{
    // Replaces the stroke's transform instead of adding to it, and does so before the strokes
    // enter the layer, so they arrive in their final place.
    for (const InkStrokePtr& stroke : strokes)
        stroke->SetPointTransform(transform);
    AddToLayer(strokes);
}

PenAttributes InkSelectionLayer::GetSelectionPenAttributes() const
{
    return GetStrokes().empty() ? PenAttributes()
                                : DrawingAttributes::Attributes2Pen(GetStrokes().front()->Attributes());
}

void InkSelectionLayer::MoveSelected(QPointF translation)
{
    Container().MoveStrokes(GetStrokes(), translation);
}

void InkSelectionLayer::TransformSelected(const EntityTransform& transform)
{
    const QTransform matrix = MatrixOf(transform);
    const auto* scale = std::get_if<ScaleTransform>(&transform);
    for (const InkStrokePtr& stroke : GetStrokes()) {
        // Multiplied on the right, so the new transform acts after the one that the stroke already
        // has.
        stroke->SetPointTransform(stroke->PointTransform() * matrix);
        if (!scale)
            continue;
        InkDrawingAttributes attributes = stroke->Attributes();
        // The point transform leaves the pen size alone, so a resize scales it here, by the
        // horizontal factor: size 2 with scaleX 1.5 becomes 3.
        attributes.size *= scale->scaleX;
        stroke->SetAttributes(attributes);
    }
}

void InkSelectionLayer::CopySelectedToClipboard()
{
    // The container copies its marked strokes, so everything in this layer is marked first.
    InkStrokeListHelper::SetSelect(GetStrokes(), true);
    Container().CopySelectedToClipboard();
}

} // namespace pavilune
