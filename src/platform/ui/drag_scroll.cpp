/*
 * Filters the mouse events of a viewport and feeds left-button ones to a QScroller instead of the
 * view. Press starts a possible tap and a hold timer, and Move gives the tap up once it becomes a
 * drag. Release replays a press and release to the view if it is still a tap. If the timer fires
 * first, the view gets a context menu request instead.
 */
#include "platform/ui/drag_scroll.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QLineF>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QScroller>
#include <QStyleHints>

namespace pavilune {
namespace {

/// How far a tap may slip, in pixels.
constexpr double TapSlack = 20;

} // namespace

void DragScroll::Install(QAbstractScrollArea* view)
{
    view->viewport()->installEventFilter(new DragScroll(view->viewport()));
}

QScrollerProperties DragScroll::Properties()
{
    QScrollerProperties properties;
    for (const auto policy :
         {QScrollerProperties::HorizontalOvershootPolicy, QScrollerProperties::VerticalOvershootPolicy})
        properties.setScrollMetric(policy, QScrollerProperties::OvershootAlwaysOff);
    return properties;
}

DragScroll::DragScroll(QWidget* viewport)
    : QObject(viewport), _viewport(viewport), _scroller(QScroller::scroller(viewport))
{
    _scroller->setScrollerProperties(Properties());
}

bool DragScroll::eventFilter(QObject*, QEvent* event)
{
    // Ends a scroll that is still running. The wheel event itself goes on to the view.
    if (event->type() == QEvent::Wheel)
        _scroller->stop();
    const auto* mouse = dynamic_cast<QMouseEvent*>(event);
    if (!mouse || _replaying)
        return false;
    const bool moves = event->type() == QEvent::MouseMove;
    // A move has no button() of its own, so the held buttons are checked instead.
    if (moves ? mouse->buttons() != Qt::LeftButton : mouse->button() != Qt::LeftButton)
        return false;

    if (moves)
        Move(*mouse);
    else if (event->type() == QEvent::MouseButtonRelease)
        Release(*mouse);
    else
        Press(*mouse);
    event->accept();
    return true;
}

void DragScroll::timerEvent(QTimerEvent*)
{
    // Also stops the timer, so one hold asks for one menu and the later release is no tap.
    GiveUpTap();
    _scroller->stop();
    const QPoint at = _pressedAt.toPoint();
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, _viewport->mapToGlobal(at));
    QApplication::sendEvent(_viewport, &request);
}

void DragScroll::Press(const QMouseEvent& event)
{
    // Neither is a tap: the press that stops a running scroll, and the second of a double click, which would hit
    // whatever the first has brought up.
    _isTap = _scroller->state() != QScroller::Scrolling && event.type() == QEvent::MouseButtonPress;
    _pressedAt = event.position();
    _hold.start(QGuiApplication::styleHints()->mousePressAndHoldInterval(), this);
    _scroller->handleInput(QScroller::InputPress, event.position(), qint64(event.timestamp()));
}

void DragScroll::Move(const QMouseEvent& event)
{
    // The scroller goes first, so that its state below already reflects this move.
    _scroller->handleInput(QScroller::InputMove, event.position(), qint64(event.timestamp()));
    if (_scroller->state() == QScroller::Dragging || QLineF(_pressedAt, event.position()).length() > TapSlack)
        GiveUpTap();
}

void DragScroll::Release(const QMouseEvent& event)
{
    _scroller->handleInput(QScroller::InputRelease, event.position(), qint64(event.timestamp()));
    // Copied because GiveUpTap clears it.
    const bool isTap = _isTap;
    GiveUpTap();
    if (!isTap)
        return;
    // The replayed events pass through this same filter, which would otherwise swallow them as a
    // new press.
    const QScopedValueRollback replaying(_replaying, true);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        // Both go to where the press was, so a tap that slipped still hits the item it began on.
        QMouseEvent replay(type, _pressedAt, _viewport->mapToGlobal(_pressedAt), Qt::LeftButton,
                           type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, event.modifiers());
        QApplication::sendEvent(_viewport, &replay);
    }
}

void DragScroll::GiveUpTap()
{
    _isTap = false;
    _hold.stop();
}

} // namespace pavilune
