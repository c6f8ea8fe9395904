/*
 * Stores the width on screen and the zoom separately and derives the tolerance on each call, so
 * the two setters may come in any order.
 */
#include "entities/ink/point_eraser.h"

#include "base/modes.h"

namespace pavilune::PointEraser {
namespace {

constexpr double Small = 10;
constexpr double Medium = 50;
constexpr double Large = 100;

double size = Medium;
double zoomFactor = 1;

} // namespace

void SetMode(EraserModes mode)
{
    if (mode == EraserModes::Stroke || mode == EraserModes::PointSmall)
        size = Small;
    else
        size = mode == EraserModes::PointMedium ? Medium : Large;
}

void SetZoomFactor(double zoom)
{
    // Zero would make the tolerance infinite.
    zoomFactor = zoom;
}

double GetSize()
{
    return size;
}

double GetTolerance()
{
    // Medium at zoom 2 reaches 50 / 2 / 2 = 12.5 page units.
    return size / 2 / zoomFactor;
}

} // namespace pavilune::PointEraser
