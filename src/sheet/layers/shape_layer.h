// The shapes of one page, between its pictures and its text boxes.
#pragma once

#include "base/pen_attributes.h"
#include "platform/ink/ink_stroke.h"
#include "sheet/layers/entity_layer.h"

namespace pavilune {

class ShapeLayer : public EntityLayer {
public:
    explicit ShapeLayer(QGraphicsItem* page) : EntityLayer(page) {}

    /// Of the first selected shape; the default pen when there is none.
    PenAttributes GetSelectionPenAttributes() const;
    static void ShowOn(const EntityList& shapes, const QColor& paper);

    /// The shapes whose outline the segment crosses.
    EntityList HitTest(QPointF a, QPointF b) const;
    /// The outlines of `shapes` as ink, without what the eraser took on its way from `a` to `b`.
    static InkStrokeList SplitWithLine(const EntityList& shapes, QPointF a, QPointF b);
};

} // namespace pavilune
