/*
 * Keeps a shape's geometry, pen and scene element in step, and lets the eraser treat its outline
 * as ink. Most changes write the geometry or the pen first and end in UpdatePoints, which hands
 * both to the ShapeElement as a new snapshot. Hit tests and cuts share one path: build the drawn
 * outline, dismiss it by its box if it is far away, and only then make a stroke of it. The factory
 * chooses among three classes that differ in how they rotate and resize.
 */
#include "entities/shapes/shape.h"

#include "base/color_helper.h"
#include "entities/entity_ids.h"
#include "entities/ink/stroke_splitter.h"
#include "entities/keypoints.h"
#include "entities/shapes/drawing_shape_session.h"
#include "entities/shapes/shape_snapshot.h"
#include "platform/ink/ink_geometry.h"

#include <QGraphicsItem>

#include <algorithm>

namespace pavilune {

/// Shows a shape upright at its own origin. Entity::UpdatePoints places and turns it.
class ShapeElement : public QGraphicsItem {
public:
    // Without mouse buttons, the item lets presses pass to whatever lies behind it.
    explicit ShapeElement(const ShapeKind& kind) : _shown(kind, {}, {}) { setAcceptedMouseButtons(Qt::NoButton); }

    void Show(const EntityGeometry& geometry, const PenAttributes& pen)
    {
        // The scene must hear of the change while _bounds still has the old value, or it may leave
        // traces of the old figure.
        prepareGeometryChange();
        const QPointF origin = geometry.GetSourceRectangle().topLeft();
        // The corners become relative to the element's origin: with the origin at (10, 50), a
        // corner at (30, 90) becomes (20, 40). The angle is left out, since the element itself is
        // turned, and would otherwise turn twice.
        _shown = ShapeSnapshot(_shown.Kind(), {.p1 = geometry.p1 - origin, .p2 = geometry.p2 - origin}, pen);
        _bounds = DrawingShapeSession::DrawnBounds(_shown);
    }

    QRectF boundingRect() const override { return _bounds; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override { _shown.Paint(*painter); }

private:
    ShapeSnapshot _shown;
    QRectF _bounds;
};

namespace {

// A curve that becomes ink gets one side for so much of its width.
constexpr double WidthPerSide = 10;
constexpr double FewestSides = 20;
constexpr double MostSides = 10'000;

bool IsRound(const ShapeKind& kind)
{
    return kind.shapeClass == ShapeClass::Circle || kind.shapeClass == ShapeClass::Ellipse;
}

/// Rectangles, ellipses and polygons, which resize and rotate like any entity.
class ShapeBox : public Shape {
public:
    explicit ShapeBox(const ShapeKind& kind) : Shape(kind) {}
};

/// Lines and arrows. They never take an angle: their ends move.
class ShapeLine : public Shape {
public:
    explicit ShapeLine(const ShapeKind& kind) : Shape(kind) {}

    void Rotate(const RotateTransform& rotation) override
    {
        // Both ends go through the rotation, so the new direction is in the points and no angle is
        // needed.
        Geometry().TransformP1P2(rotation.Matrix());
        UpdatePoints();
    }
    // Changes the geometry only. The element shows the old figure until UpdatePoints runs.
    void MoveResizing(QPointF delta, int vertex) override { Geometry().MovePoint(delta, vertex); }
};

class ShapeCircle : public Shape {
public:
    explicit ShapeCircle(const ShapeKind& kind) : Shape(kind) {}

    void Rotate(const RotateTransform& rotation) override
    {
        // A circle looks the same at every angle, so it is enough to carry its centre around.
        Geometry().TransformBoundingRectangleCenter(rotation.Matrix());
        UpdatePoints();
    }
    void MoveResizing(QPointF delta, int vertex) override { Geometry().MoveCornerConstrained(delta, vertex); }
};

} // namespace

// _kind is a reference, so `kind` must outlive the shape. The factory passes entries of the
// constant table.
Shape::Shape(const ShapeKind& kind)
    : Entity(EntityIds::NextShapeId()), _kind(kind), _element(std::make_unique<ShapeElement>(kind))
{}

// Defined here because the unique_ptr needs the complete ShapeElement to delete it, and the header
// only declares that class.
Shape::~Shape() = default;

void Shape::SetAttributes(const PenAttributes& pen)
{
    _pen = {.color = pen.color, .size = pen.size};
    _given = pen.given;
    UpdatePoints();
}

void Shape::ShowOn(const QColor& from, const QColor& to)
{
    const QColor shown = ColorHelper::Repapered(_given, _pen.color, from, to);
    // Compares the plain colour values, as two QColors can differ in their colour model and still
    // look alike. An unchanged colour spares the element a new snapshot.
    if (shown.rgba() == _pen.color.rgba())
        return;
    _pen.color = shown;
    UpdatePoints();
}

bool Shape::HitTest(QPointF a, QPointF b, double reach) const
{
    const QPolygonF drawn = DrawnOutline();
    return MayReach(drawn, a, b, reach) && InkGeometry::Touches(*OutlineAsInk(drawn)->Data(), QLineF(a, b), reach);
}

std::optional<InkStrokeList> Shape::SplitToStrokes(QPointF a, QPointF b) const
{
    const QPolygonF drawn = DrawnOutline();
    if (!MayReach(drawn, a, b, Tolerance))
        return std::nullopt;
    const InkStrokePtr outline = OutlineAsInk(drawn);
    InkStrokeList pieces = StrokeSplitter::Split(*outline, a, b, Tolerance);
    // An outline that the splitter leaves whole counts as not reached, so the shape can stay a
    // shape and need not become ink.
    if (StrokeSplitter::IsWhole(pieces, *outline))
        return std::nullopt;
    return pieces;
}

bool Shape::MayReach(const QPolygonF& drawn, QPointF a, QPointF b, double reach) const
{
    // Most shapes lie far from the eraser, and need not become ink to show it.
    const double margin = reach + _pen.size;
    // A way that runs left or up gives negative sizes, hence normalized. With a reach of 25 and a
    // pen of 4, the box grows by 29 on each side, which is more than the 27 that half the pen
    // would need.
    const QRectF way = QRectF(a, b).normalized().adjusted(-margin, -margin, margin, margin);
    // A horizontal or vertical line has a box without area, which QRectF never reports as
    // intersecting. One unit on each side gives it some.
    return way.intersects(drawn.boundingRect().adjusted(-1, -1, 1, 1));
}

InkStrokePtr Shape::OutlineAsInk(const QPolygonF& drawn) const
{
    // Curve fitting is for the outlines with arcs. It would bend the corners of the others.
    const InkDrawingAttributes attributes{.color = _pen.color,
                                          .size = QSizeF(_pen.size, _pen.size),
                                          .fitToCurve = IsRound(_kind) || _kind.shapeClass == ShapeClass::Bullet};
    return InkStroke::FromPositions(drawn, attributes);
}

/// The key points of a round shape only tell its extent. The eraser needs the curve itself.
QPolygonF Shape::DrawnOutline() const
{
    if (!IsRound(_kind))
        return GetAbsoluteKeyPoints();
    const EntityGeometry& geometry = Geometry();
    // A width of 500 gives 50 sides, 100 gives the minimum of 20, and 1,000,000 stops at 10,000.
    // The limit applies before the cast, so a huge width can neither overflow the int nor ask for
    // an endless polygon.
    const double sides = std::clamp(geometry.GetBoundingRectangle().width() / WidthPerSide, FewestSides, MostSides);
    const QPolygonF curve = Keypoints::Polygon(geometry.p1, geometry.p2, static_cast<int>(sides));
    return geometry.GetAbsoluteRotateTransform().Matrix().map(curve);
}

QGraphicsItem& Shape::Element() const
{
    return *_element;
}

EntityPtr Shape::Clone() const
{
    return ShapeFactory::Create(ShapeSnapshot(_kind, Geometry(), _pen));
}

std::shared_ptr<const EntitySnapshot> Shape::Snapshot() const
{
    return std::make_shared<ShapeSnapshot>(_kind, Geometry(), _pen);
}

// Must run after each change of the geometry or the pen, since the element paints from a copy of
// both.
void Shape::UpdatePoints()
{
    Entity::UpdatePoints();
    _element->Show(Geometry(), _pen);
}

void Shape::Scale(const ScaleTransform& scale)
{
    Geometry().TransformP1P2(scale.Matrix());
    UpdatePoints();
}

QPolygonF Shape::GetKeyPoints() const
{
    return _kind.outline(Geometry().p1, Geometry().p2);
}

QRectF Shape::GetDrawnRectangle() const
{
    const QRectF drawn = DrawingShapeSession::DrawnBounds(ShapeSnapshot(_kind, Geometry(), _pen));
    // Only along these does the pen run on the outline itself, and not inside it.
    if (_kind.IsLinear() || _kind.shapeClass == ShapeClass::Polygon)
        return drawn;
    // The outline of the others moves inward, but it cannot make a figure thinner than the pen.
    QRectF box = Entity::GetDrawnRectangle();
    if (_kind.isFilled)
        return box;
    // The same minimum as DrawingShapeSession uses, so that both agree on when a figure is too
    // thin.
    const int pen = std::max(_pen.size, 1);
    // Each direction is judged by itself. An upright rectangle 3 wide and 80 high with a pen of 10
    // takes its left and right from `drawn`, which reaches 6 further on both sides, and keeps its
    // top and bottom.
    if (box.width() < pen) {
        box.setLeft(drawn.left());
        box.setRight(drawn.right());
    }
    if (box.height() < pen) {
        box.setTop(drawn.top());
        box.setBottom(drawn.bottom());
    }
    return box;
}

std::shared_ptr<Shape> ShapeFactory::Create(EntityType type)
{
    const ShapeKind* kind = ShapeKind::Find(type);
    if (!kind)
        return nullptr;
    // Callouts come here too, as their class is Arrow.
    if (kind->IsLinear())
        return std::make_shared<ShapeLine>(*kind);
    if (kind->shapeClass == ShapeClass::Circle)
        return std::make_shared<ShapeCircle>(*kind);
    return std::make_shared<ShapeBox>(*kind);
}

std::shared_ptr<Shape> ShapeFactory::Create(const ShapeSnapshot& snapshot)
{
    std::shared_ptr<Shape> shape = Create(snapshot.Kind().type);
    // The geometry goes in first, because SetAttributes ends in UpdatePoints, which places the
    // element and shows it with the geometry of that moment.
    shape->Geometry() = snapshot.Geometry();
    shape->SetAttributes(snapshot.Pen());
    return shape;
}

} // namespace pavilune
