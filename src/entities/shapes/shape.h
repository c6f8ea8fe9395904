// A drawn figure: a line, an arrow, a rectangle, a star. ShapeFactory makes one; its maker sets the corners and pen.
#pragma once

#include "base/color_helper.h"
#include "base/pen_attributes.h"
#include "entities/entity.h"
#include "entities/shapes/shape_kind.h"
#include "platform/ink/ink_stroke.h"

#include <memory>
#include <optional>

namespace pavilune {

class ShapeElement;
class ShapeSnapshot;

class Shape : public Entity {
public:
    /// How far the point eraser reaches when it cuts a shape.
    static constexpr double Tolerance = 25;

    ~Shape() override;

    EntityType Type() const { return _kind.type; }
    const ShapeKind& Kind() const { return _kind; }

    /// A shape keeps a pen's colour and size, with what that colour was given as, and nothing else of it.
    void SetAttributes(const PenAttributes& pen);
    const PenAttributes& GetAttributes() const { return _pen; }
    /// Shown on paper `from`, takes the colour that it has on paper `to` (ColorHelper::Repapered).
    void ShowOn(const QColor& from, const QColor& to);

    /// Whether the segment from `a` to `b` meets the outline as it is drawn, or comes within `reach` of it: as it
    /// would meet a stroke.
    bool HitTest(QPointF a, QPointF b, double reach = 0) const;
    /// The outline as ink, without what the eraser took on its way from `a` to `b`. Nothing when it reached none of
    /// the outline.
    std::optional<InkStrokeList> SplitToStrokes(QPointF a, QPointF b) const;

    QGraphicsItem& Element() const override;
    EntityPtr Clone() const override;
    std::shared_ptr<const EntitySnapshot> Snapshot() const override;
    void UpdatePoints() override;
    void Scale(const ScaleTransform& scale) override;
    QPolygonF GetKeyPoints() const override;
    QRectF GetDrawnRectangle() const override;

protected:
    explicit Shape(const ShapeKind& kind);

private:
    QPolygonF DrawnOutline() const;
    /// Whether the way from `a` to `b` comes near enough to the box of `drawn`, the DrawnOutline, that a stroke of the
    /// shape's pen there might lie within `reach` of it.
    bool MayReach(const QPolygonF& drawn, QPointF a, QPointF b, double reach) const;
    /// `drawn`, the DrawnOutline, as a stroke of the shape's pen.
    InkStrokePtr OutlineAsInk(const QPolygonF& drawn) const;

    const ShapeKind& _kind;
    PenAttributes _pen;
    std::optional<ColorHelper::GivenColor> _given;
    std::unique_ptr<ShapeElement> _element;
};

namespace ShapeFactory {

/// With a fresh id. Null for text, and for a value that is no EntityType.
std::shared_ptr<Shape> Create(EntityType type);
std::shared_ptr<Shape> Create(const ShapeSnapshot& snapshot);

} // namespace ShapeFactory

} // namespace pavilune
