// Turns Qt's tablet events into pointer events for a PageView, which owns it, and knows whether the pen is near.
#pragma once

#include "platform/view/pan_gesture.h"

#include <QObject>

#include <chrono>
#include <optional>

class QTabletEvent;

namespace pavilune {

class PageView;
class PointerRouter;

class PenInput : public QObject {
public:
    PenInput(PageView& view, PointerRouter& router, ViewMotion& motion);

    void Handle(const QTabletEvent& event);
    /// `now` is the time stamp of an input event.
    bool IsNear(std::chrono::milliseconds now) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PageView& _view;
    PointerRouter& _router;
    ViewMotion& _motion;
    bool _inProximity = false;
    bool _inContact = false;
    std::optional<std::chrono::milliseconds> _lastSeen;
    std::optional<PanGesture> _pan;
};

} // namespace pavilune
