/*
 * Puts a real editor window on the screen and performs the user actions that the figures time.
 * Open() points the settings at a note and lets the editor navigate to it; the other methods then
 * scroll, write or repaint. Rest() follows opening and scrolling, so that leftover work does not
 * run into the next measurement.
 */
#include "bench/desk.h"

#include "bench/notes.h"
#include "editor/sheet_manager/sheet_list.h"
#include "editor/sheet_manager/sheet_scroll_viewer.h"
#include "setting/settings.h"
#include "sheet/history/history.h"

#include <cmath>

namespace pavilune::bench {

namespace {

constexpr QSize WindowSize(1920, 1080);
constexpr int MovesOfAWord = 50;
constexpr int WordsInARow = 5;
constexpr int Rows = 8;

} // namespace

Desk::Desk()
{
    editor.resize(WindowSize);
    editor.show();
    editor.activateWindow();
    editor.setFocus();
    // Activation arrives as an event, so the loop has to turn before the window counts as active.
    RunUntil([this] { return editor.isActiveWindow(); }, "the window");
}

Desk::~Desk()
{
    History::Init();
}

double Desk::Open(const QString& noteName)
{
    Settings::ProjectPath.Set(Project().Path());
    Settings::NoteName.Set(noteName);
    double time = Time([this] {
        editor.OnNavigatedTo();
        RunUntil([this] { return !editor.Commands().IsBusy(); }, "the note to open");
    });
    // The forced update guarantees a paint to wait for, and its time is added to that of opening.
    time += screen.TimeRepaint([this] { view.viewport()->update(); });
    Require(editor.Session().CurrentNote()->name == noteName && !Page(0).IsCached(), "The note did not open.");
    Rest();
    return time;
}

Sheet& Desk::Page(int index) const
{
    return *sheets.GetSheetList().Get(index);
}

void Desk::GoTo(int index)
{
    sheets.GetScrollViewer().ScrollToPage(index);
    RunUntil([&] { return !Page(index).IsCached(); }, "the page");
    Rest();
}

QPointF Desk::InView(double x, double y) const
{
    const QRectF shown = view.VisibleRect();
    return shown.topLeft() + QPointF(x * shown.width(), y * shown.height());
}

double Desk::WriteWord()
{
    const int word = _words++;
    // Places run along a grid of 5 by 8. Word 7 is in column 2 of row 1, at 0.43 of the width and
    // 0.33 of the height; word 40 starts again at the first place.
    const QPointF start = InView(0.15 + 0.14 * (word % WordsInARow), 0.25 + 0.08 * (word / WordsInARow % Rows));
    // The repaint for the pen's touch is waited for here, but stays out of the mean.
    screen.TimeRepaint([&] { input.Press(start); });
    double time = 0;
    for (int move = 1; move <= MovesOfAWord; ++move) {
        // Loops, in steps that are all long enough to add a point.
        const double turn = 0.6 * move;
        const QPointF to = start + QPointF(4 * move + 20 * std::sin(turn), 25 * (std::cos(turn) - 1));
        time += screen.TimeRepaint([&] { input.Move(to); });
    }
    return time / MovesOfAWord;
}

double Desk::ColdRepaint()
{
    // Sent before the clock starts, so only the repaint that follows is timed.
    for (Sheet* sheet : sheets.GetSheetList().Sheets())
        emit sheet->GetStrokeLayer().Drawing().Container().Invalidated(sheet->boundingRect());
    return screen.TimeRepaint([this] { view.viewport()->update(); });
}

} // namespace pavilune::bench
