// The picture that stands in for the pointer over the pages: the eraser while erasing, a laser dot while viewing.
// It belongs to the view, and follows pen and finger as well as the mouse.
#pragma once

#include "base/modes.h"

#include <QPointF>

namespace pavilune {

class PageView;

namespace CustomCursor {

void Initialize(PageView* view);
void SetCursor(Modes mode);
/// Shows the eraser at a point of the viewport, whatever the mode, until Hide.
void EraserMove(QPointF viewPosition);
void Hide();

} // namespace CustomCursor
} // namespace pavilune
