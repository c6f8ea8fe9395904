/*
 * Answers questions about a page's shapes by asking each shape in turn, and turns those that the
 * point eraser cuts into ink strokes.
 */
#include "sheet/layers/shape_layer.h"

#include "entities/shapes/shape.h"

#include <algorithm>
#include <iterator>

namespace pavilune {
namespace {

// The cast is unchecked: whatever is passed in must be a Shape.
Shape& AsShape(const EntityPtr& entity)
{
    return static_cast<Shape&>(*entity);
}

} // namespace

PenAttributes ShapeLayer::GetSelectionPenAttributes() const
{
    const EntityList selected = Manager().GetSelected();
    return selected.empty() ? PenAttributes() : AsShape(selected.front()).GetAttributes();
}

void ShapeLayer::ShowOn(const EntityList& shapes, const QColor& from, const QColor& to)
{
    for (const EntityPtr& shape : shapes)
        AsShape(shape).ShowOn(from, to);
}

EntityList ShapeLayer::HitTest(QPointF a, QPointF b, double reach) const
{
    EntityList hit;
    std::ranges::copy_if(Items(), std::back_inserter(hit),
                         [&](const EntityPtr& shape) { return AsShape(shape).HitTest(a, b, reach); });
    return hit;
}

std::pair<EntityList, InkStrokeList> ShapeLayer::SplitWithLine(QPointF a, QPointF b) const
{
    EntityList cut;
    InkStrokeList pieces;
    for (const EntityPtr& shape : Items()) {
        // No value means that the eraser missed the shape. An empty list means that it was reached
        // and nothing is left of it, so the shape still counts as cut but adds no pieces.
        std::optional<InkStrokeList> rest = AsShape(shape).SplitToStrokes(a, b);
        if (!rest)
            continue;
        cut.push_back(shape);
        std::ranges::move(*rest, std::back_inserter(pieces));
    }
    return {cut, pieces};
}

} // namespace pavilune
