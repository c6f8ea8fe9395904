// Tells single taps from double taps on an ink surface. Each page owns one, and so does the ruler overlay.
#pragma once

#include "platform/view/pointer_event.h"

#include <QObject>
#include <QTimer>

#include <chrono>

namespace pavilune {

class TapHandler : public QObject {
    Q_OBJECT

public:
    /// How long a tap waits for a second one.
    static constexpr std::chrono::milliseconds Window{200};

    TapHandler();

    /// Where a finger came down, and where it left.
    void Start(const PointerEvent& event);
    void End(const PointerEvent& event);

signals:
    /// At once, for every contact that was a tap, and before the other two.
    void Tapped();
    /// When no second tap has followed.
    void SingleTapped();
    /// Only while the double-tap setting is on. `point` is that of the receiving item.
    void DoubleTapped(QPointF point);

private:
    /// In the viewport, so that the allowance does not depend on the zoom.
    QPointF _start;
    QPointF _end;
    /// Runs while a tap waits for a second one.
    QTimer _timer;
};

} // namespace pavilune
