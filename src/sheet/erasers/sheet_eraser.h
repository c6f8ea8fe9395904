// One erasing drag, which erases on every page of the note that it passes over, and on the page where it began, as
// one undo step. It goes by the events' scene positions, so the press may have landed on the page or on the ruler
// overlay above it.
#pragma once

#include "sheet/history/history.h"
#include "sheet/input/gesture.h"

#include <QPointer>

namespace pavilune {

class Sheet;

class SheetEraser : public Gesture {
public:
    SheetEraser(Sheet& sheet, const PointerEvent& press);
    ~SheetEraser() override;

    void Move(const PointerEvent& event) override;
    void Release(const PointerEvent& event) override;

private:
    QPointer<Sheet> _sheet;
    /// In the scene.
    QPointF _startPoint;
    bool _moved = false;
    const History::Group _oneStep;
};

/// Erases along a segment of the page, in the way that the eraser mode setting says. Nothing on a cached page.
void EraseSegment(Sheet& sheet, QPointF a, QPointF b);

} // namespace pavilune
