#include "sheet/layers/shape_layer.h"

#include "entities/shapes/shape.h"

#include <algorithm>
#include <iterator>

namespace pavilune {
namespace {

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

void ShapeLayer::ShowOn(const EntityList& shapes, const QColor& paper)
{
    for (const EntityPtr& shape : shapes)
        AsShape(shape).ShowOn(paper);
}

EntityList ShapeLayer::HitTest(QPointF a, QPointF b) const
{
    EntityList hit;
    std::ranges::copy_if(Items(), std::back_inserter(hit),
                         [&](const EntityPtr& shape) { return AsShape(shape).HitTest(a, b); });
    return hit;
}

InkStrokeList ShapeLayer::SplitWithLine(const EntityList& shapes, QPointF a, QPointF b)
{
    InkStrokeList pieces;
    for (const EntityPtr& shape : shapes)
        std::ranges::move(AsShape(shape).SplitToStrokes(a, b), std::back_inserter(pieces));
    return pieces;
}

} // namespace pavilune
