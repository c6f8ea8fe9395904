// Makes a list or a tree work for a pen and a finger: a drag scrolls it, with inertia, and a long press asks for the
// context menu. The view sees a press only once that has turned out to be a tap. The view owns it.
#pragma once

#include <QBasicTimer>
#include <QObject>
#include <QPointF>

class QAbstractScrollArea;
class QMouseEvent;
class QScroller;
class QScrollerProperties;
class QWidget;

namespace pavilune {

class DragScroll : public QObject {
public:
    static void Install(QAbstractScrollArea* view);
    /// How every list scrolls: it stops at its ends.
    static QScrollerProperties Properties();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    explicit DragScroll(QWidget* viewport);

    void Press(const QMouseEvent& event);
    void Move(const QMouseEvent& event);
    void Release(const QMouseEvent& event);
    void GiveUpTap();

    QWidget* _viewport;
    QScroller* _scroller;
    QBasicTimer _hold;
    QPointF _pressedAt;
    bool _isTap = false;
    bool _replaying = false;
};

} // namespace pavilune
