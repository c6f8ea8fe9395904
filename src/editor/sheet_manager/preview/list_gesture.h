// Tells what a press on a row of a list means. The mouse and the pen drag the row as soon as they move. A finger
// scrolls, unless it rests first or sets off sideways. Resting the pen or a finger and lifting it asks for the menu.
// The list owns it. Positions are the viewport's.
#pragma once

#include <QBasicTimer>
#include <QObject>
#include <QPoint>

class QAbstractScrollArea;
class QMouseEvent;

namespace pavilune::editor {

class ListGesture : public QObject {
    Q_OBJECT

public:
    explicit ListGesture(QAbstractScrollArea& list);

    void Press(const QMouseEvent& event);
    void Move(const QMouseEvent& event);
    void Release(const QMouseEvent& event);
    /// The rest of the press does nothing.
    void Cancel();

    /// Whether the row follows the pointer.
    bool IsLifted() const { return _state == State::Held || _state == State::Dragging; }
    bool IsDragging() const { return _state == State::Dragging; }
    QPoint Position() const { return _position; }

signals:
    void Tapped(QPoint position);
    void MenuRequested(QPoint position);
    void Dropped(QPoint position);

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    enum class State { Idle, Pressed, Held, Dragging, Scrolling };

    void Enter(State state);
    void ScrollAtEdge();

    QAbstractScrollArea& _list;
    State _state = State::Idle;
    bool _isFinger = false;
    /// The press has stopped the list from coasting, and is no tap.
    bool _caught = false;
    QPoint _start;
    qint64 _startTime = 0;
    QPoint _position;
    /// Waits for a rest while pressed, and scrolls while dragging.
    QBasicTimer _timer;
};

} // namespace pavilune::editor
