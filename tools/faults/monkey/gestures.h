// Dice, and the inputs of the gestures that every move is made of. Points are the screen's.
#pragma once

#include "faults/monkey/input.h"

#include <QRandomGenerator>
#include <QRect>

namespace pavilune::faults {

class Dice {
public:
    explicit Dice(int seed) : _random(seed) {}

    /// Both ends are possible.
    int Between(int least, int most) { return _random.bounded(least, most + 1); }
    bool Percent(int chance) { return Between(1, 100) <= chance; }
    QPoint In(const QRect& area) { return {Between(area.left(), area.right()), Between(area.top(), area.bottom())}; }
    QPoint Near(QPoint point, int reach) { return In(QRect(point, point) + (QMargins() + reach)); }

    template <typename Choices>
    auto OneOf(const Choices& choices)
    {
        return std::data(choices)[Between(0, static_cast<int>(std::size(choices)) - 1)];
    }

    /// Mostly the pen's tip, a finger or the left button.
    test::Grip AnyGrip();

private:
    QRandomGenerator _random;
};

Inputs operator+(Inputs first, const Inputs& second);

namespace Gestures {

Inputs Rest(std::chrono::milliseconds time);
/// Presses at the first corner, moves along the lines between them in `steps` each, and lifts at the last.
Inputs Drag(const QList<QPoint>& corners, test::Grip grip, int steps = 8);
Inputs Tap(QPoint at, test::Grip grip);
/// A drag that rests before it sets off; a long press when it goes nowhere.
Inputs HoldAndDrag(QPoint from, QPoint to, test::Grip grip);
/// Two fingers that move along a line each.
Inputs Pinch(QLine first, QLine second);
Inputs Wheel(QPoint at, int notches, Qt::KeyboardModifiers modifiers);
Inputs Key(QKeyCombination key);
/// A line feed is the Return key.
Inputs Type(const QString& text);

} // namespace Gestures
} // namespace pavilune::faults
