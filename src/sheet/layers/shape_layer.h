// The shapes of one page, between its pictures and its text boxes.
#pragma once

#include "base/pen_attributes.h"
#include "platform/ink/ink_stroke.h"
#include "sheet/layers/entity_layer.h"

#include <utility>

namespace pavilune {

class ShapeLayer : public EntityLayer {
public:
    explicit ShapeLayer(QGraphicsItem* page) : EntityLayer(page) {}

    /// Of the first selected shape; the default pen when there is none.
    PenAttributes GetSelectionPenAttributes() const;
    static void ShowOn(const EntityList& shapes, const QColor& from, const QColor& to);

    /// The shapes whose outline the segment meets, or comes within `reach` of.
    EntityList HitTest(QPointF a, QPointF b, double reach = 0) const;
    /// The shapes whose outline the point eraser reached on its way from `a` to `b`, and their outlines as ink
    /// without what it took.
    std::pair<EntityList, InkStrokeList> SplitWithLine(QPointF a, QPointF b) const;
};

} // namespace pavilune
