// Drags out a new shape. It joins the page at the release, so a cancelled drag changes nothing.
#pragma once

#include "sheet/input/gesture.h"

#include <memory>

namespace pavilune {

class Shape;
class Sheet;

class ShapeGesture : public Gesture {
public:
    ShapeGesture(Sheet& sheet, const PointerEvent& press);

    void Move(const PointerEvent& event) override;
    void Release(const PointerEvent& event) override;
    Keys Added() const override { return _added; }

private:
    Sheet& _sheet;
    std::shared_ptr<Shape> _shape;
    Keys _added;
};

} // namespace pavilune
