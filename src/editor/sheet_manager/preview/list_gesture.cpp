/*
 * Follows one press through a small state machine. Press starts it, Move and the timer decide
 * between holding, dragging and scrolling, and Release turns the state reached into a signal or
 * ends the scroll. Scrolling is left to QScroller, which is fed by hand and only once the gesture
 * has turned out to be a scroll. Every change of state goes through Enter, which also stops the
 * timer, so a timer for the new state has to be started after it.
 */
#include "editor/sheet_manager/preview/list_gesture.h"

#include "platform/ui/drag_scroll.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QScroller>

#include <algorithm>

namespace pavilune::editor {
namespace {

constexpr int RestMilliseconds = 450;
constexpr int FrameMilliseconds = 16;
/// A drag this near the top or the bottom scrolls the list, the faster the nearer.
constexpr int EdgeZone = 48;
constexpr int EdgeSlowness = 3;

QScroller& ScrollerOf(const QAbstractScrollArea& list)
{
    return *QScroller::scroller(list.viewport());
}

} // namespace

ListGesture::ListGesture(QAbstractScrollArea& list) : QObject(&list), _list(list)
{
    QScrollerProperties properties = DragScroll::Properties();
    // Move has already waited for the drag distance, so the scroller must not wait for a second
    // one.
    properties.setScrollMetric(QScrollerProperties::DragStartDistance, 0);
    ScrollerOf(list).setScrollerProperties(properties);
}

void ListGesture::Press(const QMouseEvent& event)
{
    const QInputDevice::DeviceType device = event.deviceType();
    _isFinger = device == QInputDevice::DeviceType::TouchScreen;
    _start = _position = event.pos();
    _startTime = qint64(event.timestamp());
    // Has to be read before the scroller is stopped, which ends the Scrolling state.
    _caught = _isFinger && ScrollerOf(_list).state() == QScroller::Scrolling;
    ScrollerOf(_list).stop();
    Enter(State::Pressed);
    // A mouse gets no timer, so it never reaches Held: it either taps or drags.
    if (_isFinger || device == QInputDevice::DeviceType::Stylus)
        _timer.start(RestMilliseconds, this);
}

void ListGesture::Move(const QMouseEvent& event)
{
    _position = event.pos();
    const QPoint way = _position - _start;
    const bool waiting = _state == State::Pressed || _state == State::Held;
    if (waiting && way.manhattanLength() >= QApplication::startDragDistance()) {
        // A finger that moves by (3, 12) scrolls, one that moves by (12, 3) drags. After a rest
        // the state is Held, and any direction drags.
        const bool scrolls = _isFinger && _state == State::Pressed && qAbs(way.y()) >= qAbs(way.x());
        Enter(scrolls ? State::Scrolling : State::Dragging);
        // The scroller gets the original point and time of the press, so the way covered before
        // the decision counts as part of the scroll.
        if (scrolls)
            ScrollerOf(_list).handleInput(QScroller::InputPress, _start, _startTime);
        else
            _timer.start(FrameMilliseconds, this);
    }
    if (_state == State::Scrolling)
        ScrollerOf(_list).handleInput(QScroller::InputMove, _position, qint64(event.timestamp()));
    else if (IsLifted())
        _list.viewport()->update();
}

void ListGesture::Release(const QMouseEvent& event)
{
    // Kept because Enter overwrites it. The state is Idle before any signal goes out, so receivers
    // find the gesture finished.
    const State state = _state;
    Enter(State::Idle);
    if (state == State::Pressed && !_caught)
        emit Tapped(_start);
    else if (state == State::Held)
        emit MenuRequested(_start);
    else if (state == State::Dragging)
        emit Dropped(event.pos());
    else if (state == State::Scrolling)
        ScrollerOf(_list).handleInput(QScroller::InputRelease, event.pos(), qint64(event.timestamp()));
}

void ListGesture::Cancel()
{
    if (_state == State::Scrolling)
        ScrollerOf(_list).stop();
    Enter(State::Idle);
}

void ListGesture::timerEvent(QTimerEvent*)
{
    // Enter stops the timer, so the rest is reported once. While dragging, the timer runs on and
    // scrolls with each tick.
    if (_state == State::Pressed)
        Enter(State::Held);
    else
        ScrollAtEdge();
}

void ListGesture::Enter(State state)
{
    _state = state;
    _timer.stop();
    _list.viewport()->update();
}

void ListGesture::ScrollAtEdge()
{
    const int y = _position.y();
    // Negative near the top, positive near the bottom, 0 between. In a viewport 400 high, y = 20
    // gives -28 and a step of -9, and y = 380 gives 28 and a step of 9. Beyond the viewport the
    // clamp limits the step to 32.
    const int depth = std::min(y - EdgeZone, 0) + std::max(y - (_list.viewport()->height() - EdgeZone), 0);
    if (depth == 0)
        return;
    QScrollBar* bar = _list.verticalScrollBar();
    bar->setValue(bar->value() + std::clamp(depth, -2 * EdgeZone, 2 * EdgeZone) / EdgeSlowness);
    _list.viewport()->update();
}

} // namespace pavilune::editor
