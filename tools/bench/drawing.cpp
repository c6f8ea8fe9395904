/*
 * Times input events up to the repaint that they cause. PenMove() compares two pages of one note,
 * while the others are set against a cold repaint of the same desk. Compare() runs the reference
 * first in each round, so every measurement there starts right after a cold repaint. Each figure
 * also checks that its input had an effect, since a repaint alone does not prove that.
 */
#include "bench/desk.h"
#include "bench/figures.h"
#include "bench/notes.h"
#include "setting/settings.h"
#include "sheet/history/history.h"

#include <algorithm>

namespace pavilune::bench {

namespace {

constexpr int Rounds = 15;
constexpr int MovesOfADrag = 30;

/// Moves whatever is pressed at `from` on by `step` again and again, and returns the mean time of a move.
double TimeMoves(Desk& desk, QPointF from, QPointF step)
{
    double time = 0;
    // Positions are counted from the fixed start, so the last move ends at exactly 30 steps from
    // it.
    for (int move = 1; move <= MovesOfADrag; ++move)
        time += desk.screen.TimeRepaint([&] { desk.input.Move(from + move * step); });
    return time / MovesOfADrag;
}

/// Lifts the pen from a word, and returns the time for that.
double EndWord(Desk& desk, int page)
{
    const StrokeLayer& ink = desk.Page(page).GetStrokeLayer();
    // Read while the pen is still down: the stroke in progress is not counted until the release.
    const int before = ink.GetNumStrokes();
    const double time = desk.screen.TimeRepaint([&] { desk.input.Release(); });
    Require(ink.GetNumStrokes() == before + 1, "The pen left no stroke.");
    return time;
}

Ratio AgainstColdRepaint(Desk& desk, const std::function<double()>& measured)
{
    return Compare(Rounds, measured, [&] { return desk.ColdRepaint(); });
}

} // namespace

Ratio PenMove()
{
    constexpr int WordsAtATime = 5;
    // Page 0 gets 10,000 strokes and page 1 none.
    const QString note = NewNote({10'000, 0});
    Desk desk;
    desk.Open(note);
    const auto writeOn = [&](int page) {
        desk.GoTo(page);
        std::vector<double> times;
        for (int word = 0; word < WordsAtATime; ++word) {
            times.push_back(desk.WriteWord());
            EndWord(desk, page);
            // Takes the word away again, so that the empty page is empty for the next one too.
            History::Undo();
            // Waits for the repaint that the undo has caused, which would otherwise count towards
            // the next word.
            desk.screen.TimeRepaint([] {});
        }
        return Median(times);
    };
    // Each of the 7 rounds yields the median of five words, and Compare() takes the median of
    // those.
    return Compare(7, [&] { return writeOn(0); }, [&] { return writeOn(1); });
}

Ratio StrokeEnd()
{
    const QString note = NewDenseNote(2);
    Desk desk;
    desk.Open(note);
    // The words stay on the page, but 15 rounds fill only three rows of the desk's grid, so none
    // is written over another.
    return AgainstColdRepaint(desk, [&] {
        desk.WriteWord();
        return EndWord(desk, 0);
    });
}

Ratio Scroll()
{
    constexpr int Step = 25;
    const QString note = NewDenseNote(2);
    Desk desk;
    desk.Open(note);
    // A finger that goes up and comes back.
    const auto scroll = [&] {
        const QPointF start(900, 950);
        desk.input.FingerDown(0, start);
        double time = 0;
        for (int move = 1; move <= 2 * MovesOfADrag; ++move) {
            const QPointF before = desk.view.Offset();
            // Rises and falls again: move 10 is 250 up, move 30 is 750 up, and move 60 is back at
            // the start. The note is thus at its old place for the next scroll.
            const int up = Step * std::min(move, 2 * MovesOfADrag - move);
            time += desk.screen.TimeRepaint([&] { desk.input.FingerMove(0, start - QPointF(0, up)); });
            Require(desk.view.Offset() != before, "The finger did not scroll.");
        }
        // Keeps the lift from coming straight after the last move, and stays outside the timed
        // part.
        desk.input.Pause(std::chrono::seconds(1));
        desk.input.FingerUp(0);
        return time / (2 * MovesOfADrag);
    };
    // A cold repaint forgets the ink below the view too, so that has to be seen again first.
    return AgainstColdRepaint(desk, [&] {
        scroll();
        return scroll();
    });
}

Ratio EraseMove()
{
    Settings::EraserMode.Set(EraserModes::PointMedium);
    const QString note = NewDenseNote(2);
    Desk desk;
    desk.Open(note);
    const InkStrokeContainer& ink = desk.Page(0).GetStrokeLayer().Drawing().Container();
    int drags = 0;
    return AgainstColdRepaint(desk, [&] {
        // The check below relies on new pieces being added at the back with higher ids than the
        // strokes before them.
        const InkStrokeId newest = ink.GetStrokes().back()->Id();
        // Every drag starts 0.04 of the width further right, from 0.12 to 0.68 over 15 rounds, so
        // that it meets ink that earlier drags have not taken.
        const QPointF start = desk.InView(0.12 + 0.04 * drags++, 0.3);
        desk.input.Press(start, test::WithEraser);
        const double time = TimeMoves(desk, start, {6, 14});
        desk.input.Release();
        Require(ink.GetStrokes().back()->Id() > newest, "The eraser left no piece of a stroke.");
        return time;
    });
}

Ratio DragMove()
{
    constexpr int Selected = 1000;
    const QString note = NewDenseNote(2);
    Desk desk;
    desk.Open(note);
    Sheet& page = desk.Page(0);
    desk.sheets.SetCurrentMode(Modes::Selecting);

    // The topmost strokes, which fill the view.
    InkStrokeList strokes = page.GetStrokeLayer().GetStrokes();
    // Sorts a copy of the list, so the order of the strokes on the page stays as it is.
    std::ranges::sort(strokes, {}, [](const InkStrokePtr& stroke) { return stroke->BoundingRect().top(); });
    strokes.resize(Selected);

    return AgainstColdRepaint(desk, [&] {
        // Selecting has a repaint of its own, which is waited for here and not timed.
        desk.screen.TimeRepaint([&] {
            page.SelectKeys(Keys::Of(strokes));
            emit page.SelectionChanged();
        });
        Require(page.GetSelectedStrokes().size() == Selected, "The strokes were not selected.");
        const QPointF before = page.GetSelectedBoundingRectangle().topLeft();
        const QPointF start = desk.InView(0.4, 0.5);
        const QPointF step(3, 5);
        desk.input.Press(start);
        // A drag begins once the pen has gone further than a tap would.
        desk.screen.TimeRepaint([&] { desk.input.Move(start + 10 * step); });
        // Goes on from the untimed first jump of (30, 50), so the 30 timed moves all belong to a
        // drag under way.
        const double time = TimeMoves(desk, start + 10 * step, step);
        desk.input.Release();
        const QPointF moved = page.GetSelectedBoundingRectangle().topLeft() - before;
        // The jump and the moves make 40 steps of (3, 5), so the selection must have moved by
        // (120, 200), give or take less than one unit.
        Require((moved - (10 + MovesOfADrag) * step).manhattanLength() < 1, "The selection did not follow the pen.");
        // Puts the strokes back, so that each round drags them from the same place.
        desk.screen.TimeRepaint(&History::Undo);
        return time;
    });
}

} // namespace pavilune::bench
