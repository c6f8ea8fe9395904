/*
 * Measures saving and PDF export: how long a save holds up the event loop, whether its time grows
 * with the note, and what an export costs in time and peak memory. Each save follows a real change
 * on the first page, starts with the timer's tick, and ends when the sheets are up to date and no
 * save is in progress. The saved page and the exported PDF are then checked, so one that did
 * nothing yields no figure.
 */
#include "bench/desk.h"
#include "bench/figures.h"
#include "bench/notes.h"
#include "entities/loader/png_loader.h"
#include "output/pdf_exporter.h"
#include "platform/error.h"
#include "platform/imaging/imaging.h"
#include "sheet/saving/save_timer.h"
#include "support/test_support.h"

#include <QFile>
#include <QPdfDocument>

#include <algorithm>

namespace pavilune::bench {

namespace {

struct SaveTimes {
    double whole = 0;
    double longestStall = 0;
};

/// Writes a word on the first page, and lets the autosave's countdown run out.
SaveTimes ChangeAndAutosave(Desk& desk)
{
    desk.WriteWord();
    desk.screen.TimeRepaint([&] { desk.input.Release(); });
    Require(!desk.sheets.IsUpToDate(), "The page did not change.");

    SaveTimes times;
    times.whole = Time([&] {
        const double start = Time([] { emit SaveTimer::Instance()->TimerTick(); });
        const double later = RunUntil([&] { return desk.sheets.IsUpToDate() && !SaveTimer::InProgress; }, "the save");
        // What the tick does before it returns runs outside RunUntil, so it counts as a stall of
        // its own: 3 ms there and a longest pass of 8 ms give 8.
        times.longestStall = std::max(start, later);
    });

    const Sheet& page = desk.Page(0);
    // Reads the stroke count back from the file, since IsUpToDate tells only what the program
    // believes.
    Require(test::Await(PngLoader::LoadAsync(page.File())).numStrokes == page.GetStrokeLayer().GetNumStrokes(),
            "The page's file lacks the new stroke.");
    Rest();
    return times;
}

double TimeSaves(int pages)
{
    const QString note = NewDenseNote(pages);
    Desk desk;
    desk.Open(note);
    // The three saves share one open note, so the time to open it stays out, and the median drops
    // a single slow save.
    return Median({ChangeAndAutosave(desk).whole, ChangeAndAutosave(desk).whole, ChangeAndAutosave(desk).whole});
}

/// Writes the whole note into a PDF file, which it checks and removes.
void ExportToPdf(const NotePtr& note, const StorageFile& target)
{
    const PageFiles files = note->files.GetFiles();
    test::Await(PdfExporter::WriteAsync({{note, files}}, target));
    QPdfDocument document;
    document.load(target.Path());
    Require(document.pageCount() == int(files.size()), "The PDF lacks pages.");
    Require(QFile::remove(target.Path()), "The PDF could not be removed.");
}

NotePtr LoadedNote(const QString& name)
{
    const auto note = std::make_shared<Note>(name, Project());
    test::Await(note->LoadAllFilesAsync());
    return note;
}

} // namespace

Ratio SaveStall()
{
    constexpr int Saves = 9;
    const QString note = NewDenseNote(2);
    Desk desk;
    desk.Open(note);
    std::vector<double> stalls;
    std::vector<double> wholes;
    for (int save = 0; save < Saves; ++save) {
        const SaveTimes times = ChangeAndAutosave(desk);
        stalls.push_back(times.longestStall);
        wholes.push_back(times.whole);
    }
    // A median stall of 20 ms in saves of 200 ms gives 0.1; near 1, a save would block the event
    // loop from start to end.
    return {Median(stalls), Median(wholes)};
}

Ratio SaveScale()
{
    return Compare(5, [] { return TimeSaves(100); }, [] { return TimeSaves(2); });
}

Ratio PdfExport()
{
    constexpr int Pages = 50;
    const NotePtr note = LoadedNote(NewDenseNote(Pages));
    const PageFiles files = note->files.GetFiles();
    const StorageFile target = test::Scratch().File("Export.pdf");

    const auto exportAll = [&] { return Time([&] { ExportToPdf(note, target); }); };
    // The reference decodes the same page files one after another, so the quotient tells how many
    // plain decodings an export is worth, the check of its PDF included.
    const auto decodeAll = [&] {
        return Time([&] {
            for (const StorageFile& file : files)
                Imaging::DecodeFile(file.Path());
        });
    };
    return Compare(3, exportAll, decodeAll);
}

Ratio PdfMemory()
{
    return {InOwnProcess("export", NewDenseNote(50)), InOwnProcess("export", NewDenseNote(5))};
}

double PeakAfterExport(const QString& noteName)
{
    ExportToPdf(LoadedNote(noteName), test::Scratch().File("Export.pdf"));
    return PeakMebibytes();
}

} // namespace pavilune::bench
