/*
 * Builds gestures as flat lists of inputs and sends nothing. Drag is the base of the pointer
 * gestures: a tap is a drag with a single corner, while HoldAndDrag and Pinch rearrange the lists
 * it returns. They depend on its order, with the press first and the release after the moves.
 */
#include "faults/monkey/gestures.h"

namespace pavilune::faults {
namespace {

using Kind = Input::Kind;

constexpr std::chrono::milliseconds LongPress{700};
constexpr int PinchSteps = 8;

Inputs KeyStroke(Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    const Input down{.kind = Kind::KeyDown, .grip = {.modifiers = modifiers}, .key = key, .text = text};
    Input up = down;
    up.kind = Kind::KeyUp;
    return {down, up};
}

} // namespace

test::Grip Dice::AnyGrip()
{
    using namespace test;
    constexpr Grip Common[]{WithPen, WithPen, WithMouse, WithFinger};
    constexpr Grip Rare[]{WithEraser, WithBarrel, WithRightMouse};
    constexpr Qt::KeyboardModifier Modifiers[]{Qt::ControlModifier, Qt::ShiftModifier};
    // The pen is two of the four common grips, so it has 44%, and the mouse and the finger 22%
    // each. The rare grips share the other 12%, with 4% each.
    Grip grip = Percent(88) ? OneOf(Common) : OneOf(Rare);
    grip.pressure = Between(1, 100) / 100.0;
    if (Percent(5))
        grip.modifiers = OneOf(Modifiers);
    return grip;
}

Inputs operator+(Inputs first, const Inputs& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

namespace Gestures {

Inputs Rest(std::chrono::milliseconds time)
{
    return {{.kind = Kind::Rest, .rest = time}};
}

Inputs Drag(const QList<QPoint>& corners, test::Grip grip, int steps)
{
    // There must be at least one corner. Three corners in 8 steps give a press, 16 moves and a
    // release.
    Inputs inputs{{Kind::Press, corners.first(), grip}};
    for (int corner = 1; corner < corners.size(); ++corner) {
        const QLineF line(corners[corner - 1], corners[corner]);
        // Starts at 1, since the corner before has been reached already, and ends exactly on the
        // next one.
        for (int step = 1; step <= steps; ++step)
            inputs.push_back({Kind::Move, line.pointAt(double(step) / steps).toPoint(), grip});
    }
    inputs.push_back({Kind::Release, corners.last(), grip});
    // Takes the pen out of reach, so that the next pen input begins by bringing it near again.
    if (grip.device == PointerDevice::Pen)
        inputs.push_back({Kind::PenAway});
    return inputs;
}

Inputs Tap(QPoint at, test::Grip grip)
{
    return Drag({at}, grip);
}

Inputs HoldAndDrag(QPoint from, QPoint to, test::Grip grip)
{
    Inputs inputs = Drag({from, to}, grip);
    // Index 1 is just after the press, so the pointer is down while it rests.
    inputs.insert(inputs.begin() + 1, Rest(LongPress).front());
    return inputs;
}

Inputs Pinch(QLine first, QLine second)
{
    const Inputs one = Drag({first.p1(), first.p2()}, test::WithFinger, PinchSteps);
    Inputs inputs = Drag({second.p1(), second.p2()}, test::WithFinger, PinchSteps);
    // Both lists have the same length, which this needs. At each turn the pairs before are
    // complete, so 2 * index is the second finger's input, and the first finger's goes in front of
    // it. Two lists of 10 become 20 that alternate.
    for (int index = 0; index < std::ssize(one); ++index) {
        inputs[2 * index].finger = 1;
        inputs.insert(inputs.begin() + 2 * index, one[index]);
    }
    return inputs;
}

Inputs Wheel(QPoint at, int notches, Qt::KeyboardModifiers modifiers)
{
    return {{.kind = Kind::Wheel, .at = at, .grip = {.modifiers = modifiers}, .notches = notches}};
}

Inputs Key(QKeyCombination key)
{
    // Up to the tilde, key codes equal their characters, so Key_A types "a". Escape lies above,
    // and a key with a modifier carries no text.
    const bool types = key.key() <= Qt::Key_AsciiTilde && key.keyboardModifiers() == Qt::NoModifier;
    return KeyStroke(key.key(), key.keyboardModifiers(), types ? QString(QChar(key.key())).toLower() : QString());
}

Inputs Type(const QString& text)
{
    Inputs inputs;
    // Goes by whole code points, so a character made of a surrogate pair remains one key stroke.
    for (const char32_t letter : text.toUcs4()) {
        const auto key = static_cast<Qt::Key>(QChar::toUpper(letter));
        inputs = inputs + (letter == '\n' ? KeyStroke(Qt::Key_Return, {}, "\r")
                                          : KeyStroke(key, {}, QString::fromUcs4(&letter, 1)));
    }
    return inputs;
}

} // namespace Gestures
} // namespace pavilune::faults
