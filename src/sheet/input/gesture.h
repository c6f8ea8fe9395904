// One drag on a page, from its press to its release. Whoever took the press makes it, hands it the rest of the drag
// and then destroys it. No autosave starts meanwhile.
#pragma once

#include "platform/view/pointer_event.h"
#include "sheet/history/keys.h"
#include "sheet/saving/save_timer.h"

namespace pavilune {

class Gesture {
public:
    Gesture() = default;
    virtual ~Gesture() = default;
    Q_DISABLE_COPY_MOVE(Gesture)

    virtual void Move(const PointerEvent& event) = 0;
    /// A gesture that is destroyed without a release was cancelled.
    virtual void Release(const PointerEvent& event) = 0;
    /// After the release: what is to be taken back if the drag turns out to have been a finger's tap.
    virtual Keys Added() const { return {}; }

private:
    SaveTimer::Hold _hold;
};

} // namespace pavilune
