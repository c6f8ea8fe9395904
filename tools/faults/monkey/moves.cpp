/*
 * Plans moves from what the screen shows at this moment. MovesForFront picks a table by what Front
 * returns, and the plans find their targets among visible widgets and turn them into inputs at
 * screen positions. They send nothing themselves, so the screen may have changed by the time the
 * inputs arrive. DisturbWindow is the exception: it acts on the window while it is being planned.
 */
#include "faults/monkey/moves.h"

#include "app/main_page.h"
#include "faults/monkey/keeper.h"
#include "faults/program.h"
#include "gallery/controls/selection_toolbar.h"
#include "gallery/gallery.h"
#include "gallery/grid/note_grid.h"
#include "platform/ui/overlay.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QScreen>

namespace pavilune::faults {
namespace {

using namespace Gestures;

constexpr int HoldPercent = 8;

bool IsControl(const QWidget* widget)
{
    // A widget can count as visible and still show nothing, for example when it is scrolled out of
    // view; its visible region is then empty.
    if (!widget->isVisible() || !widget->isEnabled() || widget->visibleRegion().isEmpty())
        return false;
    // In an item view the viewport gets the mouse events, so it stands for the list.
    const auto* list = qobject_cast<const QAbstractItemView*>(widget->parentWidget());
    if (list && list->viewport() == widget)
        return true;
    // The class names also match derived classes. An accessible name lets in custom widgets that
    // derive from none of these.
    return widget->inherits("QAbstractButton") || widget->inherits("QAbstractSlider") || widget->inherits("QMenu") ||
           widget->inherits("QComboBox") || widget->inherits("QLineEdit") || !widget->accessibleName().isEmpty();
}

/// Lists hold many things to tap, so they come up more often.
QList<QWidget*> Controls(QWidget& within)
{
    constexpr int ListWeight = 4;
    QList<QWidget*> controls;
    // findChildren leaves out the widget itself, which matters for a popup menu: there the menu is
    // the control.
    for (QWidget* widget : within.findChildren<QWidget*>() + QList{&within}) {
        // A list's viewport is entered four times. Beside four buttons it is thus drawn in 4 of 8
        // cases.
        if (IsControl(widget))
            controls +=
                QList<QWidget*>(qobject_cast<QAbstractItemView*>(widget->parentWidget()) ? ListWeight : 1, widget);
    }
    return controls;
}

Inputs TapControlIn(QWidget& within, Dice& dice)
{
    const QList<QWidget*> controls = Controls(within);
    if (controls.isEmpty())
        return {};
    const QPoint at = dice.In(AreaOf(*dice.OneOf(controls)));
    const test::Grip grip = dice.AnyGrip();
    // One time in ten the same spot is tapped twice with the same grip, which can pass for a
    // double click.
    return dice.Percent(10) ? Tap(at, grip) + Tap(at, grip) : Tap(at, grip);
}

Inputs TapAnywhere(Dice& dice)
{
    return Tap(dice.In(AreaOf(Program::Window())), dice.AnyGrip());
}

Inputs EnterName(Dice& dice)
{
    constexpr const char* Names[]{"Trip", "trip", "Plan", "Work", "Untitled", "a#01", "..", " x ", "Ünï 字", "a&b%1"};
    // Without a line edit in focus, the text would go to whatever else takes keys.
    if (!qobject_cast<QLineEdit*>(Front().focusWidget()))
        return {};
    // The numbered names overlap with those of the first library, such as "n7", so that clashes
    // come about.
    const QString name = dice.Percent(50) ? dice.OneOf(Names) : QString("n%1").arg(dice.Between(1, 30));
    // Selecting everything first makes the new name replace the old text instead of being added to
    // it.
    return Key(Qt::CTRL | Qt::Key_A) + Type(name + '\n');
}

Inputs PressOnNote(Dice& dice, test::Grip grip)
{
    // Needs the gallery in front, since the grid is used without a check for null. Only the
    // gallery's table calls this.
    const auto* grid = Front().findChild<gallery::NoteGrid*>();
    QList<QPoint> notes;
    for (int row = 0; row < grid->model()->rowCount(); ++row) {
        // visualRect is relative to the viewport, so the viewport does the mapping. The screen
        // position can then be held against AreaOf, which drops notes scrolled out of sight.
        const QPoint middle = grid->viewport()->mapToGlobal(grid->visualRect(grid->model()->index(row, 0)).center());
        if (AreaOf(*grid).contains(middle))
            notes << middle;
    }
    return notes.isEmpty() ? Inputs() : Tap(dice.OneOf(notes), grip);
}

// The weights add up to 142, so a control is tapped in 60 of 142 draws, about 42 percent, before
// empty plans are drawn again.
constexpr Move OverlayMoves[]{
    {"tap a control", 60, TapControl},
    {"enter a name", 40, EnterName},
    {"drag a control", 6, DragControl},
    {"tap anywhere", 8, TapAnywhere},
    {"press Escape", 6, [](Dice&) { return Key(Qt::Key_Escape); }},
    {"press Return", 4, [](Dice&) { return Key(Qt::Key_Return); }},
    {"press a key", 8, PressAnyKey},
    {"type", 1, TypeWords},
    {"turn the wheel", 6, TurnWheel},
    {"drag anywhere", 2, DragAnywhere},
    {"disturb the window", 1, DisturbWindow},
};

// Selecting and acting have 70 of 206 each, about a third, because acting on notes takes a
// selection made by an earlier move.
constexpr Move GalleryMoves[]{
    {"tap a control", 30, TapControl},
    {"act on the selected notes", 70,
     [](Dice& dice) { return TapControlIn(*Front().findChild<gallery::SelectionToolbar*>(), dice); }},
    {"select a note", 70, [](Dice& dice) { return PressOnNote(dice, test::WithRightMouse); }},
    {"tap a note", 10, [](Dice& dice) { return PressOnNote(dice, dice.AnyGrip()); }},
    {"drag a control", 6, DragControl},
    {"press a key", 10, PressAnyKey},
    {"enter a name", 2, EnterName},
    {"turn the wheel", 4, TurnWheel},
    {"drag anywhere", 3, DragAnywhere},
    {"disturb the window", 1, DisturbWindow},
};

} // namespace

QWidget& Front()
{
    // A popup takes the input even when an overlay is open, so it is asked for first.
    if (QWidget* popup = QApplication::activePopupWidget())
        return *popup;
    return Overlay::Top() ? static_cast<QWidget&>(*Overlay::Top()) : *Program::Window().CurrentPage();
}

QRect AreaOf(const QWidget& widget)
{
    // Of a widget at (200, 300) that is 100 wide and shows only its top 10 rows, this gives 100 x
    // 10 at (200, 300). If nothing shows, the whole widget serves, joined with one pixel so that
    // even a widget without size leaves a point to choose.
    const QRect shown = widget.visibleRegion().boundingRect();
    return (shown.isEmpty() ? widget.rect() | QRect(0, 0, 1, 1) : shown).translated(widget.mapToGlobal(QPoint()));
}

std::span<const Move> MovesForFront()
{
    if (&Front() != Program::Window().CurrentPage())
        return OverlayMoves;
    return Program::Gallery() ? GalleryMoves : EditorMoves();
}

Inputs TapControl(Dice& dice)
{
    return TapControlIn(Front(), dice);
}

Inputs DragControl(Dice& dice)
{
    const QList<QWidget*> controls = Controls(Front());
    if (controls.isEmpty())
        return {};
    const QRect area = AreaOf(*dice.OneOf(controls));
    const QPoint from = dice.In(area);
    // Start and end are the same here, so the hold leads nowhere; the other drags end at another
    // point of the same control.
    if (dice.Percent(HoldPercent))
        return HoldAndDrag(from, from, dice.AnyGrip());
    return Drag({from, dice.In(area)}, dice.AnyGrip());
}

Inputs PressAnyKey(Dice& dice)
{
    using enum Qt::Key;
    constexpr Qt::Key Named[]{Key_Escape, Key_Return,   Key_Tab,  Key_Space, Key_Delete, Key_Backspace,
                              Key_Left,   Key_Right,    Key_Up,   Key_Down,  Key_Home,   Key_End,
                              Key_PageUp, Key_PageDown, Key_Menu, Key_F5,    Key_F11};
    // Three of the six entries are empty, so half of the keys come without a modifier.
    constexpr Qt::KeyboardModifiers Modifiers[]{
        {}, {}, {}, Qt::ControlModifier, Qt::ShiftModifier, Qt::ControlModifier | Qt::ShiftModifier};
    const Qt::Key key = dice.Percent(60) ? dice.OneOf(Named) : static_cast<Qt::Key>(dice.Between(Key_A, Key_Z));
    return Gestures::Key(dice.OneOf(Modifiers) | key);
}

Inputs TypeWords(Dice& dice)
{
    constexpr const char* Words[]{"ink ", "a\nb", "\n\n\n\n\n\n", "{\\b}", "é字😀", "שלום", "<i>&"};
    return Type(dice.OneOf(Words));
}

Inputs DragAnywhere(Dice& dice)
{
    const QRect window = AreaOf(Program::Window());
    // The end may lie outside the window, by up to a quarter of its height on each side: 200
    // pixels for a height of 800.
    return Drag({dice.In(window), dice.In(window + (QMargins() + window.height() / 4))}, dice.AnyGrip());
}

Inputs TurnWheel(Dice& dice)
{
    return Wheel(dice.In(AreaOf(Front())), dice.Between(-8, 6),
                 dice.Percent(20) ? Qt::ControlModifier : Qt::NoModifier);
}

Inputs DisturbWindow(Dice& dice)
{
    MainPage& window = Program::Window();
    if (dice.Percent(30))
        window.OpenWith(StorageFile(QDir::home().filePath(Keeper::Picture)));
    if (dice.Percent(50))
        window.showMinimized();
    // Always follows, so the window never stays minimised.
    window.showNormal();
    window.resize(dice.Between(window.minimumWidth(), window.screen()->size().width()),
                  dice.Between(window.minimumHeight(), window.screen()->size().height()));
    // The deed is already done. The short rest only keeps the plan from being empty, which would
    // make ChooseMove draw again and leave this move out of the log.
    return Rest(std::chrono::milliseconds(1));
}

} // namespace pavilune::faults
