// What the monkey does next. Pure chance would hardly ever hit a button or a handle, so it looks at the screen first.
#pragma once

#include "faults/monkey/gestures.h"

#include <QRect>
#include <QString>

#include <span>

class QWidget;

namespace pavilune::faults {

struct Move {
    const char* name;
    /// How often it is chosen, against the others of its table.
    int weight;
    /// Empty when the screen offers nothing for it.
    Inputs (*plan)(Dice& dice);
};

/// The popup, overlay or page that takes input now.
QWidget& Front();
/// The part of the screen in which it shows.
QRect AreaOf(const QWidget& widget);

/// The table for what is in front.
std::span<const Move> MovesForFront();
/// For the editor with nothing over it.
std::span<const Move> EditorMoves();

// These suit every screen.
Inputs TapControl(Dice& dice);
Inputs DragControl(Dice& dice);
Inputs PressAnyKey(Dice& dice);
Inputs TypeWords(Dice& dice);
Inputs DragAnywhere(Dice& dice);
Inputs TurnWheel(Dice& dice);
/// What the desktop does, at once: it resizes the window, minimises it, or hands it a file.
Inputs DisturbWindow(Dice& dice);

} // namespace pavilune::faults
