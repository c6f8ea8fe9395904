// Strokes, and the pooled canvas that shows them while they need one. Without a canvas the strokes are still there,
// and every operation works on them. A page's StrokeLayer owns two: its own ink, and the selected strokes.
#pragma once

#include "base/pen_attributes.h"
#include "entities/entity_transform.h"
#include "platform/ink/ink_stroke_container.h"
#include "sheet/layers/ink_canvas_recycler.h"

class QGraphicsItem;

namespace pavilune {

class InkLayer : public QObject {
    Q_OBJECT

public:
    InkLayer();
    ~InkLayer() override;

    /// Null while the layer has none.
    InkCanvas* GetCanvas() const { return _canvas.get(); }
    /// Both leave the strokes as they are.
    InkCanvas& TakeCanvas(QGraphicsItem* parent);
    void ReleaseCanvas();

    /// Another one after the canvas has come or gone, so do not keep it.
    InkStrokeContainer& Container();
    const InkStrokeContainer& Container() const;
    const InkStrokeList& GetStrokes() const { return Container().GetStrokes(); }
    QRectF GetBoundingRectangle() const { return Container().BoundingRect(); }
    void AddToLayer(const InkStrokeList& strokes) { Container().AddStrokes(strokes); }

signals:
    /// Whatever changed the strokes, and by whatever road.
    void Changed();

private:
    InkStrokeContainer _withoutCanvas;
    InkCanvasRecycler::Loan _canvas;
};

/// The ink that is written on. The Select operations find strokes; StrokeLayer moves them to the selection.
class InkDrawingLayer : public InkLayer {
public:
    /// Those whose bounds, widened by `reach`, hold `point`.
    InkStrokeList SelectDrawingLayerWithPoint(QPointF point, double reach = 0) const;
    InkStrokeList SelectDrawingLayerWithPolyLine(const QPolygonF& lasso);
    /// Those whose ink the segment touches, or comes within `reach` of.
    InkStrokeList SelectDrawingLayerWithLine(QPointF a, QPointF b, double reach = 0);
    /// Those that the point eraser reaches on its way from `a` to `b`.
    InkStrokeList SelectWithLine(QPointF a, QPointF b);

    /// `transform` takes the strokes from where they were drawn to the page.
    void TransformAndAddStrokesToDrawingLayer(const InkStrokeList& strokes, const QTransform& transform);
};

class InkSelectionLayer : public InkLayer {
public:
    /// Of the first stroke; the default pen when there is none.
    PenAttributes GetSelectionPenAttributes() const;
    void MoveSelected(QPointF translation);
    /// A resize also thickens or thins the ink.
    void TransformSelected(const EntityTransform& transform);
    void CopySelectedToClipboard();
};

} // namespace pavilune
