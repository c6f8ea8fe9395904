// Turns Qt's touch events into a drag for one of a PageView's targets, or into scrolling and pinching. The view
// owns it.
#pragma once

#include "platform/view/pan_gesture.h"
#include "platform/view/pointer_event.h"

#include <QLineF>

#include <optional>
#include <vector>

class QEventPoint;
class QTouchEvent;

namespace pavilune {

class PageView;
class PointerRouter;

class TouchInput {
public:
    TouchInput(PageView& view, PointerRouter& router, ViewMotion& motion);

    /// While the pen is near, what touches the screen is taken for the writing hand.
    void Handle(const QTouchEvent& event, bool penIsNear);
    /// Cancels what the fingers are doing. They count again once they are put down anew.
    void Abandon();

private:
    enum class Use { Pointer, View, Target };

    struct Finger {
        int id = 0;
        QPointF position;
    };

    void Add(const PointerEvent& event);
    void Moved(QLineF before, const PointerEvent& stamp);
    void Remove(const PointerEvent& event);
    QPointF Position(const QEventPoint& point) const;
    /// From the first finger to the second; a point while there is only one.
    QLineF Span() const;

    PageView& _view;
    PointerRouter& _router;
    ViewMotion& _motion;
    std::vector<Finger> _fingers; ///< At most two.
    Use _use = Use::Pointer;
    std::optional<PanGesture> _pan;
    double _unzoomedSpan = 0; ///< The fingers' distance at the start; 0 once they pinch.
};

} // namespace pavilune
