// A page's editing mode, and the mode to return to after a temporary override.
#pragma once

#include "base/modes.h"

namespace pavilune {

class SheetMode {
public:
    Modes GetCurrentMode() const { return _currentMode; }

    void SetMode(Modes mode) { _currentMode = _overriddenMode = mode; }

    /// Overriding twice with the same mode keeps the first mode to return to.
    void OverrideCurrentMode(Modes mode)
    {
        if (mode == _currentMode)
            return;
        _overriddenMode = _currentMode;
        _currentMode = mode;
    }

    void RestoreOverriddenMode() { _currentMode = _overriddenMode; }

    bool Is(Modes mode) const { return _currentMode == mode; }
    bool IsSpacingMode() const { return IsSpacing(_currentMode); }

private:
    Modes _currentMode = Modes::Inking;
    Modes _overriddenMode = Modes::Inking;
};

} // namespace pavilune
