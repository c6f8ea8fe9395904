// Drags out a new text box and starts its editing. A tap edits the box under it, or opens one between the margins.
#pragma once

#include "entities/text/text_preview.h"
#include "sheet/input/gesture.h"

namespace pavilune {

class Sheet;

class TextGesture : public Gesture {
public:
    TextGesture(Sheet& sheet, const PointerEvent& press);

    void Move(const PointerEvent& event) override;
    void Release(const PointerEvent& event) override;

private:
    Sheet& _sheet;
    TextPreview _preview;
};

} // namespace pavilune
