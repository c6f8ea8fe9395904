#include "editor/controls/tools/text_and_shape_glyph.h"

#include "entities/shapes/shape_snapshot.h"
#include "platform/ui/glyph.h"
#include "services/dictionary.h"

#include <QPainter>

namespace pavilune::editor::TextAndShapeGlyph {

namespace {

/// Page units to one unit of the icon. Arrowheads have a size of their own, which this makes small enough.
constexpr double Scale = 5;
constexpr int PenSize = 6;

/// The drag that would draw the shape, in units of the icon.
QLineF DragOf(const ShapeKind& kind)
{
    if (kind.IsLinear())
        return {3, 19, 19, 3};
    if (kind.shapeClass == ShapeClass::Ellipse || kind.shapeClass == ShapeClass::Bullet)
        return {1.5, 5.5, 20.5, 16.5};
    if (kind.shapeClass == ShapeClass::Rectangle)
        return {2.5, 4.5, 19.5, 17.5};
    if (kind.type == EntityType::triangleup || kind.type == EntityType::triangleupfill)
        return {2.5, 18.5, 19.5, 3.5};
    return {2.5, 2.5, 19.5, 19.5};
}

} // namespace

QIcon Get(EntityType type)
{
    const ShapeKind* kind = ShapeKind::Find(type);
    if (!kind)
        return GlyphIcon(Glyph::Text);
    return DrawnIcon([kind](QPainter& painter) {
        EntityGeometry geometry;
        geometry.p1 = DragOf(*kind).p1() * Scale;
        geometry.p2 = DragOf(*kind).p2() * Scale;
        painter.scale(1 / Scale, 1 / Scale);
        ShapeSnapshot(*kind, geometry, {.size = PenSize}).Paint(painter);
    });
}

QString GetName(EntityType type)
{
    QString name = NameOf(type);
    if (!name.contains("fill"))
        return Dictionary::GetString("Shape/" + name);
    return Dictionary::GetString("Shape/Filled", Dictionary::GetString("Shape/" + name.remove("fill")));
}

} // namespace pavilune::editor::TextAndShapeGlyph
