// Traces a lasso or a rectangle, as the selection mode setting says, and selects with it at the release. A trace
// that stays short is a tap.
#pragma once

#include "sheet/input/gesture.h"

#include <QPointer>
#include <QPolygonF>

namespace pavilune {

class Selection;
class SelectionLayer;

class CaptureGesture : public Gesture {
public:
    CaptureGesture(Selection& selection, const PointerEvent& press);
    ~CaptureGesture() override;

    void Move(const PointerEvent& event) override;
    void Release(const PointerEvent& event) override;

private:
    Selection& _selection;
    QPointer<SelectionLayer> _layer;
    QPolygonF _trace;
};

} // namespace pavilune
