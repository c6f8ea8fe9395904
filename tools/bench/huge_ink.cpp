/*
 * Compares how long the UI thread is held when a page with one enormous stroke comes near and when
 * an ordinary dense page does. Both notes are saved before anything is measured. Each is then
 * opened in a desk of its own, which scrolls to the last page and keeps the longest single hold
 * over all the stages until the ink is drawn.
 */
#include "bench/desk.h"
#include "bench/figures.h"
#include "bench/notes.h"
#include "data/notes/note.h"
#include "editor/sheet_manager/sheet_scroll_viewer.h"
#include "platform/support/handwriting.h"
#include "setting/settings_current.h"
#include "sheet/sheet_cacher.h"
#include "support/test_support.h"

#include <QElapsedTimer>
#include <QThreadPool>

#include <algorithm>

namespace pavilune::bench {

namespace {

constexpr int HugeStrokePoints = 20'000'000;
// Counted from zero, so three dense pages come before it.
constexpr int PageOfIt = 3;
constexpr qint64 DrawingTime = 5000;

/// A note of dense pages, but for one that holds `ink` alone.
Task<QString> NewNoteWithAsync(InkStrokeList ink)
{
    // Gives the two notes different names, \"Huge ink 1\" and \"Huge ink 2\", as they share a
    // project.
    static int count = 0;
    SettingsCurrent::SetDefaultSettings();
    const auto note = std::make_shared<Note>(QString("Huge ink %1").arg(++count), Project());
    for (int index = 0; index <= PageOfIt; ++index) {
        Sheet sheet(SettingsCurrent::PageSize());
        sheet.SetSaveIndex(index);
        co_await SheetCacher::RestoreAsync(&sheet);
        sheet.GetStrokeLayer().Drawing().AddToLayer(index == PageOfIt ? ink : test::Handwriting(DenseStrokes));
        note->files.AddMissingFiles(index + 1);
        co_await sheet.SaveSheetAsync(note);
    }
    co_return note->name;
}

/// The longest that the UI thread is held while the page comes near and is drawn.
double StallOnComing(const QString& note)
{
    Desk desk;
    desk.Open(note);
    // Both parts are needed: the page can be there while a worker is still busy with its ink.
    const auto isDone = [&] {
        return !desk.Page(PageOfIt).IsCached() && QThreadPool::globalInstance()->activeThreadCount() == 0;
    };
    desk.sheets.GetScrollViewer().ScrollToPage(PageOfIt);
    // RunUntil() returns the longest single pass of the event loop, not the time waited, so the
    // stages are joined by their maximum and not added up.
    double longest = RunUntil(isDone, "the page");
    longest = std::max(longest, desk.screen.TimeRepaint([&] { desk.view.viewport()->update(); }));
    longest = std::max(longest, RunUntil(isDone, "its ink"));
    // Ink may be drawn over several paintings.
    QElapsedTimer clock;
    clock.start();
    // Keeps turning the loop for five full seconds, so a late stall counts as well.
    longest = std::max(longest, RunUntil([&] { return clock.hasExpired(DrawingTime); }, "the drawing"));
    return std::max(longest, desk.screen.TimeRepaint([&] { desk.view.viewport()->update(); }));
}

} // namespace

Ratio HugeStrokeStall()
{
    const QRectF page({}, SettingsCurrent::PageSize());
    const QString huge = test::Await(NewNoteWithAsync(
        {InkStroke::Create(test::Scribble(page.adjusted(300, 300, -300, -300), 3, HugeStrokePoints))}));
    const QString dense = test::Await(NewNoteWithAsync(test::Handwriting(DenseStrokes)));
    // One run for each side, without a median; the braces guarantee that the huge note goes first.
    return {StallOnComing(huge), StallOnComing(dense)};
}

} // namespace pavilune::bench
