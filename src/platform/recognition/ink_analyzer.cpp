/*
 * Sorts a closed stroke into a kind of figure by comparing fits. Classify lets Outline tidy the
 * stroke, fits an ellipse as the yardstick, then tries polygons from three sides up to six and
 * takes the first that passes both limits of its rule. That rule's function then names the figure
 * by the directions and lengths of its sides. A stroke that no polygon claims becomes a circle, an
 * ellipse or a plain drawing.
 */
#include "platform/recognition/ink_analyzer.h"

#include "platform/recognition/figure_fit.h"

#include <QLineF>

#include <algorithm>
#include <array>
#include <cmath>

namespace pavilune {
namespace {

/// Angles that differ by less than this many degrees were meant to be the same.
constexpr double AngleTolerance = 12;
/// Lengths that differ by less than this factor were meant to be the same.
constexpr double LengthTolerance = 1.2;
constexpr double LargestEllipseError = 0.1;

// An overshoot follows a curve but runs straight on at a corner. The tail of a "6" or of a spiral goes further.
constexpr double FarthestStrayFromCurve = 0.5;
constexpr double FarthestStrayFromCorner = 0.9;

/// A polygon with enough sides fits anything, so it must also beat the ellipse by a clear margin.
struct PolygonRule {
    int sides;
    double largestError;
    // Decides while the ellipse fits well; the fixed limit takes over when it fits badly. For four
    // sides, an ellipse error of 0.08 demands less than 0.0496, but one of 0.2 demands less than
    // 0.06, not 0.124.
    double shareOfEllipseError;
    InkDrawingKind (*kind)(const QPolygonF& corners);
};

// Wraps round, so the last side runs back to the first corner. The corners must therefore not
// repeat the first one at the end.
QLineF Side(const QPolygonF& corners, qsizetype index)
{
    return {corners[index % corners.size()], corners[(index + 1) % corners.size()]};
}

bool AreEqual(const QLineF& a, const QLineF& b)
{
    return std::max(a.length(), b.length()) < LengthTolerance * std::min(a.length(), b.length());
}

/// Whether the angle is near a whole number of `steps`.
bool IsNearMultiple(double degrees, double step, double tolerance = AngleTolerance)
{
    // The remainder lies within half a step of zero, so 350 degrees against 180 gives -10 and
    // passes.
    return std::abs(std::remainder(degrees, step)) < tolerance;
}

bool AreParallel(const QLineF& a, const QLineF& b)
{
    return IsNearMultiple(a.angleTo(b), 180);
}

bool ArePerpendicular(const QLineF& a, const QLineF& b)
{
    return IsNearMultiple(a.angleTo(b) - 90, 180);
}

InkDrawingKind TriangleKind(const QPolygonF& corners)
{
    int equalPairs = 0;
    for (int i = 0; i < 3; ++i) {
        if (ArePerpendicular(Side(corners, i), Side(corners, i + 1)))
            return InkDrawingKind::RightTriangle;
        // Equality within a tolerance does not carry over: sides of 100, 115 and 130 make two
        // equal pairs, and so an isosceles triangle.
        equalPairs += AreEqual(Side(corners, i), Side(corners, i + 1)) ? 1 : 0;
    }
    if (equalPairs == 3)
        return InkDrawingKind::EquilateralTriangle;
    return equalPairs > 0 ? InkDrawingKind::IsoscelesTriangle : InkDrawingKind::Triangle;
}

InkDrawingKind QuadrilateralKind(const QPolygonF& corners)
{
    const QLineF diagonal(corners[0], corners[2]);
    const QLineF otherDiagonal(corners[1], corners[3]);
    // Each diagonal may be level or upright; that they are not parallel makes it one of each.
    // Tested before the sides, or a square on its corner would come out as Square.
    const bool standsOnCorner = IsNearMultiple(diagonal.angle(), 90) && IsNearMultiple(otherDiagonal.angle(), 90);
    if (standsOnCorner && !AreParallel(diagonal, otherDiagonal))
        return InkDrawingKind::Diamond;

    const bool firstPair = AreParallel(Side(corners, 0), Side(corners, 2));
    const bool secondPair = AreParallel(Side(corners, 1), Side(corners, 3));
    if (!firstPair || !secondPair)
        return firstPair || secondPair ? InkDrawingKind::Trapezoid : InkDrawingKind::Quadrilateral;

    // In a parallelogram these match the sides in direction and length, and they even out the
    // wobble of two opposite sides.
    const QLineF midline(Side(corners, 0).center(), Side(corners, 2).center());
    const QLineF otherMidline(Side(corners, 1).center(), Side(corners, 3).center());
    if (!ArePerpendicular(midline, otherMidline))
        return InkDrawingKind::Parallelogram;
    return AreEqual(midline, otherMidline) ? InkDrawingKind::Square : InkDrawingKind::Rectangle;
}

constexpr PolygonRule PolygonRules[] = {
    {3, 0.09, 0.42, TriangleKind},
    {4, 0.06, 0.62, QuadrilateralKind},
    {5, 0.03, 0.33, [](const QPolygonF&) { return InkDrawingKind::Pentagon; }},
    {6, 0.02, 0.33, [](const QPolygonF&) { return InkDrawingKind::Hexagon; }},
};

} // namespace

QString NameOf(InkDrawingKind kind)
{
    // In the order of the enum, whose value is the index. A kind beyond the list makes at() throw.
    static constexpr std::array Names{
        "Drawing",       "Circle",        "Ellipse",   "Triangle", "IsoscelesTriangle", "EquilateralTriangle",
        "RightTriangle", "Quadrilateral", "Rectangle", "Square",   "Diamond",           "Trapezoid",
        "Parallelogram", "Pentagon",      "Hexagon"};
    return Names.at(static_cast<size_t>(kind));
}

InkDrawingKind InkAnalyzer::Classify(const QPolygonF& stroke)
{
    const auto outline = Outline::Of(stroke);
    if (!outline || outline->Stray() > FarthestStrayFromCorner)
        return InkDrawingKind::Drawing;

    const double ellipseError = outline->FitEllipse().error;
    for (const PolygonRule& rule : PolygonRules) {
        const Outline::Fit fit = outline->FitPolygon(rule.sides);
        if (fit.error < rule.largestError && fit.error < rule.shareOfEllipseError * ellipseError)
            return rule.kind(fit.corners);
    }
    if (ellipseError > LargestEllipseError || outline->Stray() > FarthestStrayFromCurve)
        return InkDrawingKind::Drawing;
    // A roundness of 0.85 gives 1.02, a circle; 0.8 gives 0.96, an ellipse.
    return outline->Roundness() * LengthTolerance > 1 ? InkDrawingKind::Circle : InkDrawingKind::Ellipse;
}

} // namespace pavilune
