/*
 * Makes the monkey's moves for the editor. Each move throws the dice, looks at the present state
 * of the editor and returns a list of inputs, without sending any of them. Points are worked out
 * in screen coordinates at that moment, so a list fits the editor as it was when the move was
 * made. The table at the end joins each move to its name and number, and EditorMoves hands it out.
 */
#include "editor/controls/note_title.h"
#include "editor/editor.h"
#include "editor/sheet_manager/preview/pages_preview_list.h"
#include "editor/sheet_manager/sheet_list.h"
#include "editor/sheet_manager/sheet_manager.h"
#include "faults/monkey/monkey.h"
#include "faults/monkey/moves.h"
#include "faults/program.h"
#include "platform/view/page_view.h"
#include "sheet/selection/selection.h"
#include "sheet/selection/selection_layer.h"
#include "sheet/sheet.h"

namespace pavilune::faults {
namespace {

using namespace Gestures;

constexpr int StrokeReach = 90;
constexpr int DragReach = 250;

editor::SheetManager& Sheets()
{
    return Program::Editor().Sheets();
}

QRect Pages()
{
    return AreaOf(*Sheets().View().viewport());
}

QPoint OnScreen(const QGraphicsItem& item, QPointF point)
{
    // Goes from the item to the scene, to the viewport and then to the screen, so scrolling and
    // zoom are accounted for.
    return Sheets().View().viewport()->mapToGlobal(Sheets().View().mapFromScene(item.mapToScene(point)));
}

/// Ends any typing first.
Inputs ChooseTool(Qt::Key key)
{
    // The mode is read now, not when the keys arrive, so this has to come first in a move that
    // changes the mode.
    return Sheets().GetCurrentMode() == Modes::Typing ? Key(Qt::Key_Escape) + Key(key) : Key(key);
}

Inputs ChooseAnyTool(Dice& dice)
{
    using enum Qt::Key;
    // Repeats set the odds: of eleven entries three are Key_I and two are Key_G, so these come up
    // 3 and 2 times in 11.
    constexpr Qt::Key Tools[]{Key_I, Key_I, Key_I, Key_E, Key_G, Key_G, Key_S, Key_T, Key_V, Key_R, Key_P};
    return ChooseTool(dice.OneOf(Tools));
}

Inputs Stroke(Dice& dice)
{
    QList<QPoint> corners{dice.In(Pages())};
    // One to four more corners, each at most StrokeReach from the last along either axis. They are
    // not held within the pages, so a stroke can run off the edge.
    for (int left = dice.Between(1, 4); left > 0; --left)
        corners << dice.Near(corners.last(), StrokeReach);
    return Drag(corners, dice.AnyGrip());
}

/// A lasso, or a box for shape recognition.
Inputs Loop(Dice& dice)
{
    // The second point may lie above or left of the first. The four corners still go round the box
    // then, only in another direction, and the repeated first corner closes the loop.
    const QRect box(dice.In(Pages()), dice.In(Pages()));
    return Drag({box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft(), box.topLeft()}, dice.AnyGrip());
}

Inputs Select(Dice& dice)
{
    // In all, 45% select everything, and the remaining 55% is shared equally between a loop with
    // the tool and a drag with the barrel button.
    if (dice.Percent(45))
        return Key(Qt::CTRL | Qt::Key_A);
    return dice.Percent(50) ? ChooseTool(Qt::Key_S) + Loop(dice)
                            : Drag({dice.In(Pages()), dice.In(Pages())}, test::WithBarrel);
}

/// On some item of a page, where there is one in view.
Inputs TapOnPage(Dice& dice)
{
    // The random point lies within the pages, so it outlasts the filter below and OneOf has
    // something to choose from even when no item is in view.
    QList<QPoint> places{dice.In(Pages())};
    for (const Sheet* sheet : Sheets().GetSheetList().Sheets()) {
        for (const EntityList* items :
             {&sheet->GetTextLayer().Items(), &sheet->GetPictureLayer().Items(), &sheet->GetShapeLayer().Items()}) {
            for (const EntityPtr& item : *items)
                places << OnScreen(*sheet, item->Geometry().GetSourceRectangle().center());
        }
    }
    places.removeIf([area = Pages()](QPoint place) { return !area.contains(place); });
    const Inputs tap = Tap(dice.OneOf(places), dice.AnyGrip());
    // One tap in four is doubled.
    return dice.Percent(25) ? tap + tap : tap;
}

Inputs DragSelection(Dice& dice, bool byHandle)
{
    // Without a selection the layer is null and the adorners are empty, so there are no grips and
    // the move comes out empty.
    const Sheet* sheet = Sheets().GetCurrentSelectionSheet();
    const SelectionLayer* layer = sheet ? sheet->GetSelection().GetSelectionLayer() : nullptr;
    const Adorners adorners = layer ? layer->GetAdorners() : Adorners();
    QList<QPoint> grips;
    // When the selection itself is dragged, each handle adds the same centre of the grab area.
    // Which one is chosen makes no difference then.
    for (const Adorner& handle : adorners.Handles())
        grips << OnScreen(*layer, byHandle ? handle.center : adorners.GrabArea().center());
    grips.removeIf([area = Pages()](QPoint grip) { return !area.contains(grip); });
    if (grips.isEmpty())
        return {};
    const QPoint from = dice.OneOf(grips);
    return Drag({from, dice.Percent(70) ? dice.Near(from, DragReach) : dice.In(Pages())}, dice.AnyGrip());
}

Inputs WriteText(Dice& dice)
{
    return ChooseTool(Qt::Key_T) + Tap(dice.In(Pages()), test::WithPen) + Type("x");
}

Inputs GoOnTyping(Dice& dice)
{
    // The view has this attribute while it accepts text input. Otherwise there is no typing to go
    // on with, and the move is empty.
    if (!Sheets().View().testAttribute(Qt::WA_InputMethodEnabled))
        return {};
    // The second throw is a new one: half of the time words are typed, a quarter a key is pressed,
    // and a quarter a control is tapped.
    return dice.Percent(50) ? TypeWords(dice) : dice.Percent(50) ? PressAnyKey(dice) : TapControl(dice);
}

Inputs UndoOrRedo(Dice& dice)
{
    Inputs inputs;
    // Chosen once for the whole series, so one move either undoes or redoes, one to four times.
    const Qt::Key key = dice.Percent(60) ? Qt::Key_Z : Qt::Key_Y;
    for (int left = dice.Between(1, 4); left > 0; --left)
        inputs = inputs + Key(Qt::CTRL | key);
    return inputs;
}

Inputs EditKey(Dice& dice)
{
    // Pasting is listed twice and so has two chances in six, the others one each.
    constexpr QKeyCombination Keys[]{Qt::CTRL | Qt::Key_C, Qt::CTRL | Qt::Key_X, Qt::CTRL | Qt::Key_V,
                                     Qt::CTRL | Qt::Key_V, Qt::Key_Delete,       Qt::Key_Escape};
    return Key(dice.OneOf(Keys));
}

Inputs CommandKey(Dice& dice)
{
    constexpr Qt::Key Keys[]{Qt::Key_S, Qt::Key_S, Qt::Key_O, Qt::Key_O, Qt::Key_O, Qt::Key_N, Qt::Key_I, Qt::Key_R};
    return Key(Qt::CTRL | dice.OneOf(Keys));
}

Inputs PinchPages(Dice& dice)
{
    const QPoint first = dice.In(Pages());
    const QPoint second = dice.Near(first, DragReach);
    // Both fingers move independently, so they may draw together, spread or slide side by side.
    return Pinch({first, dice.Near(first, StrokeReach)}, {second, dice.Near(second, StrokeReach)});
}

Inputs Hover(Dice& dice)
{
    return {{Input::Kind::Move, dice.In(Pages()), dice.Percent(50) ? test::WithPen : test::WithMouse}};
}

Inputs UsePageList(Dice& dice)
{
    const auto* list = Program::Editor().findChild<editor::PagesPreviewList*>();
    if (!list->isVisible()) {
        // While the list is hidden it has no area to touch, so the tap goes to the right third of
        // the title. With a width of 300, that is 0 to 100 from its right edge.
        const QRect title = AreaOf(*Program::Editor().Layout().title);
        return Tap({title.right() - dice.Between(0, title.width() / 3), title.center().y()}, test::WithMouse);
    }
    const QRect area = AreaOf(*list->viewport());
    if (dice.Percent(50))
        return Tap(dice.In(area), test::WithRightMouse);
    // Reached half of the time, so 5% of all uses hold before they drag and 45% drag at once.
    if (dice.Percent(10))
        return HoldAndDrag(dice.In(area), dice.In(area), test::WithFinger);
    return Drag({dice.In(area), dice.In(area)}, dice.AnyGrip());
}

// Lambdas fill in what a plain function of the dice cannot, such as which kind of grip to drag.
// The two rests are longer than the period they are meant to outlast, by a tenth and by a half.
// The array has static storage, so the span of it stays valid.
constexpr Move Moves[]{
    {"draw", 40, Stroke},
    {"write", 12, [](Dice& dice) { return ChooseTool(Qt::Key_I) + Stroke(dice) + Stroke(dice); }},
    {"draw a loop", 6, Loop},
    {"choose a tool", 20, ChooseAnyTool},
    {"select", 22, Select},
    {"tap on the page", 14, TapOnPage},
    {"drag a handle", 130, [](Dice& dice) { return DragSelection(dice, true); }},
    {"drag the selection", 60, [](Dice& dice) { return DragSelection(dice, false); }},
    {"begin a text", 6, WriteText},
    {"go on typing", 300, GoOnTyping},
    {"undo or redo", 12, UndoOrRedo},
    {"cut, copy or paste", 14, EditKey},
    {"give a command", 10, CommandKey},
    {"tap a control", 40, TapControl},
    {"use the page list", 18, UsePageList},
    {"pinch", 4, PinchPages},
    {"hover", 4, Hover},
    {"turn the wheel", 8, TurnWheel},
    {"press a key", 8, PressAnyKey},
    {"drag anywhere", 4, DragAnywhere},
    {"drag a control", 2, DragControl},
    {"wait for the timed save", 1, [](Dice&) { return Rest(QuickCountdown * 11 / 10); }},
    {"leave the page alone", 2, [](Dice&) { return Rest(WorkerLife * 3 / 2); }},
    {"disturb the window", 1, DisturbWindow},
};

} // namespace

std::span<const Move> EditorMoves()
{
    return Moves;
}

} // namespace pavilune::faults
