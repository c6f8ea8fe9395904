/*
 * Classifies a stroke, finds two corner points for the figure and builds a shape from them. Lines
 * and triangles have recognisers of their own, while the other figures are laid into the stroke's
 * bounding box. Too few points, no fitting figure and an exception all leave the placement empty,
 * and Recognize then returns null.
 */
#include "sheet/recognizer/shape_recognizer.h"

#include "entities/shapes/shape.h"
#include "platform/error.h"
#include "platform/recognition/ink_analyzer.h"
#include "services/logging.h"
#include "setting/settings.h"
#include "sheet/recognizer/placed_shape.h"

namespace pavilune::ShapeRecognizer {
namespace {

// Shorter strokes are not classified at all. This also ensures that GetLine has a first and a last
// point.
constexpr qsizetype FewestPoints = 6;

std::optional<PlacedShape> GetShape(const QPolygonF& points, bool mayBeLine)
{
    const QRectF rect = points.boundingRect();
    const auto filling = [&](EntityType type) { return PlacedShape{type, rect.topLeft(), rect.bottomRight()}; };
    switch (InkAnalyzer::Classify(points)) {
    case InkDrawingKind::Drawing:
        return mayBeLine ? InkToLine::GetLine(points) : std::nullopt;
    case InkDrawingKind::Circle:
        // The width serves for both sides to keep the circle round: bounds of 80 by 74 give 80 by
        // 80 from the top left corner.
        return PlacedShape{EntityType::circle, rect.topLeft(), rect.topLeft() + QPointF(rect.width(), rect.width())};
    case InkDrawingKind::Ellipse:
        return filling(EntityType::ellipse);
    case InkDrawingKind::Triangle:
    case InkDrawingKind::IsoscelesTriangle:
    case InkDrawingKind::EquilateralTriangle:
        return InkToTriangle::GetTriangle(points);
    case InkDrawingKind::RightTriangle:
        return InkToTriangle::GetTriangleRectangle(points);
    case InkDrawingKind::Diamond:
        return filling(EntityType::polygon4);
    case InkDrawingKind::Pentagon:
        return filling(EntityType::polygon5);
    case InkDrawingKind::Hexagon:
        return filling(EntityType::polygon6);
    default:
        // Kinds without a case of their own end as a rectangle.
        return filling(EntityType::rect);
    }
}

} // namespace

std::shared_ptr<Shape> Recognize(const InkStroke& stroke)
{
    const QPolygonF points = stroke.Data()->Positions();
    // A highlighter stroke can still become another figure, but not a line.
    const bool mayBeLine =
        Settings::InkingMode() == InkingModes::InkToShapeAndLine && !stroke.Attributes().drawAsHighlighter;
    std::optional<PlacedShape> placed;
    try {
        // If GetShape throws, nothing is assigned, so placed stays empty and the stroke remains
        // ink.
        placed = points.size() < FewestPoints ? std::nullopt : GetShape(points, mayBeLine);
    } catch (const std::exception& failure) {
        // The stroke is kept as it was drawn, which loses nothing.
        Logging::Message(MessageOf(failure));
    }
    if (!placed)
        return nullptr;

    std::shared_ptr<Shape> shape = ShapeFactory::Create(placed->type);
    shape->Geometry().p1 = placed->p1;
    shape->Geometry().p2 = placed->p2;
    return shape;
}

} // namespace pavilune::ShapeRecognizer
