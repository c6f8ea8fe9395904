// One thing that a hand does, and the hands that do it to the window.
#pragma once

#include "platform/support/input_driver.h"

#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWindow>

#include <chrono>
#include <map>
#include <vector>

class QPointingDevice;

namespace pavilune::faults {

struct Input {
    enum class Kind { Press, Move, Release, PenAway, Wheel, KeyDown, KeyUp, Rest };

    Kind kind = Kind::Rest;
    /// On the screen.
    QPoint at{};
    test::Grip grip{};
    int finger = 0;
    int notches = 0;
    Qt::Key key = Qt::Key_unknown;
    QString text{};
    std::chrono::milliseconds rest{};
};

using Inputs = std::vector<Input>;

/// Events enter where those of a real device do, so grabs, popups, shortcuts and made-up mouse events are Qt's own.
class Hands {
public:
    Hands();

    /// False for what no device could do now, such as lifting a finger that is not down. It is then not sent.
    bool Send(const Input& input);

private:
    bool SendMouse(const Input& input);
    bool SendPen(const Input& input);
    bool SendTouch(const Input& input);
    void SendProximity(bool near);
    void SendWheel(const Input& input) const;

    QPointingDevice* _pen;
    QPointingDevice* _eraser;
    QPointingDevice* _touchScreen;
    int _clock = 0;

    Qt::MouseButton _mouseButton = Qt::NoButton;
    bool _penIsNear = false;
    /// These two are set from a press to its release.
    QPointer<QWindow> _penWindow;
    QPointer<QWindow> _touchWindow;
    std::map<int, QPoint> _fingers;
};

} // namespace pavilune::faults
