// The eraser's size and reach, the same for every page. Used on the UI thread.
#pragma once

namespace pavilune {

enum class EraserModes;

namespace PointEraser {

void SetMode(EraserModes mode);
void SetZoomFactor(double zoom);

/// The eraser's width on screen.
double GetSize();
/// Half of that width, in page units at the present zoom.
double GetTolerance();

} // namespace PointEraser

} // namespace pavilune
