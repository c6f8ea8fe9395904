// What a press asks for by its buttons and keys, whatever the mode.
#pragma once

#include "platform/view/pointer_event.h"

namespace pavilune::CustomPointerEvent {

/// The pen's barrel button, or the right mouse button with either Ctrl or Shift.
inline bool IsSelection(const PointerEvent& press)
{
    return press.isRightButton && (press.device != PointerDevice::Mouse || press.modifiers == Qt::ControlModifier ||
                                   press.modifiers == Qt::ShiftModifier);
}

/// The pen's eraser or the right mouse button, unless the press selects.
inline bool IsEraser(const PointerEvent& press)
{
    return (press.isEraser || press.isRightButton) && !IsSelection(press);
}

} // namespace pavilune::CustomPointerEvent
