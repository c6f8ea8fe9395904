// Turns what happens on a page's ink canvas into edits: it records new strokes, starts the gesture that a press asks
// for, and cleans up after taps. The page owns it.
#pragma once

#include "sheet/history/keys.h"
#include "sheet/input/gesture.h"
#include "sheet/input/tap_handler.h"

#include <QObject>

#include <memory>
#include <optional>

namespace pavilune {

class Sheet;

class SheetInput : public QObject {
public:
    explicit SheetInput(Sheet& sheet);

    /// A stroke or a gesture is under way.
    bool IsBusy() const { return _gesture || _writing; }

private:
    void OnUnprocessedInput(const PointerEvent& event);
    void OnEntered(const PointerEvent& event);
    void OnExited(const PointerEvent& event);
    /// Null when the press starts no drag.
    std::unique_ptr<Gesture> OnPressed(const PointerEvent& press);
    void OnReleased(const PointerEvent& event);
    void OnCancelled();
    void TapWhileTyping(QPointF point);

    void OnStrokeStarted(const PointerEvent& event);
    void OnStrokeEnded(const PointerEvent& event);
    void OnStrokesCollected(const InkStrokeList& strokes);

    void StartContact(const PointerEvent& press);
    void OnSingleTapped();
    void OnDoubleTapped(QPointF point);

    Sheet& _sheet;
    std::unique_ptr<Gesture> _gesture;
    std::optional<SaveTimer::Hold> _writing;

    TapHandler _tap;
    /// The finger whose press this page took, while it may still turn out to be a tap.
    std::optional<int> _tapFinger;
    double _contactZoom = 1;
    Keys _drawnByContact;
    Keys _drawnByLastTap;
    Keys _drawnByTapBefore;
};

} // namespace pavilune
