/*
 * Measures what may grow with a note's length or a library's size: the time to open, the memory
 * after paging through, and the time until the gallery shows its covers. The functions that return
 * a Ratio set a large case against a small one. Memory and covers are measured in processes of
 * their own, which get a note's name or a library's path and hand back one number. Counts of
 * pages, strokes and notes are checked, so that an incomplete load can't pass as a fast one.
 */
#include "bench/desk.h"
#include "bench/figures.h"
#include "bench/notes.h"
#include "data/note_data.h"
#include "editor/sheet_manager/sheet_list.h"
#include "gallery/gallery.h"
#include "gallery/grid/note_grid.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <unistd.h>

#include <algorithm>
#include <optional>

namespace pavilune::bench {

namespace {

constexpr int NotesInAProject = 20;
/// Small enough for that many notes to fill it.
constexpr QSize GallerySize(1280, 800);

double TimeToOpen(int pages)
{
    // The note is written before the clock starts, and is new in each round, so no round opens one
    // that an earlier round has loaded.
    const QString note = NewDenseNote(pages);
    Desk desk;
    const double time = desk.Open(note);
    Require(desk.sheets.GetSheetList().GetCount() == pages, "The note lacks pages.");
    Require(desk.Page(0).GetStrokeLayer().GetStrokes().size() == DenseStrokes, "The first page lacks its ink.");
    Require(desk.editor.Layout().IsPagePaneOpen(), "The page list is closed.");
    return time;
}

double ResidentMebibytes()
{
    QFile status("/proc/self/statm");
    Require(status.open(QFile::ReadOnly), "The memory in use is unknown.");
    // The second number in statm is the resident size in pages: 51200 pages of 4096 bytes give 200
    // MiB.
    return status.readAll().split(' ').value(1).toDouble() * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

QString NewLibrary(int notes)
{
    static int count = 0;
    const StorageFolder root = test::Scratch().CreateFolder(QString("Library %1 of %2").arg(++count).arg(notes));
    // Integer division puts notes 0 to 19 into project 0 and 20 to 39 into project 1, so 2000
    // notes make 100 projects.
    for (int note = 0; note < notes; ++note)
        NewDenseNote(1, root.CreateFolder(QString("Project %1").arg(note / NotesInAProject)));
    return root.Path();
}

} // namespace

Ratio OpenScale()
{
    return Compare(9, [] { return TimeToOpen(100); }, [] { return TimeToOpen(2); });
}

Ratio MemoryScale()
{
    return {InOwnProcess("memory", NewDenseNote(100)), InOwnProcess("memory", NewDenseNote(5))};
}

double MemoryAfterScrolling(const QString& noteName)
{
    Desk desk;
    desk.Open(noteName);
    const int pages = desk.sheets.GetSheetList().GetCount();
    int reached = 0;
    QObject::connect(&desk.sheets, &editor::SheetManager::ViewChanged, &desk.screen,
                     [&reached](int index) { reached = index; });

    for (int index = 1; index < pages; ++index) {
        QTest::keyClick(&desk.view, Qt::Key_PageDown);
        RunUntil([&] { return reached == index && !desk.Page(index).IsCached(); }, "the next page");
        desk.screen.TimeRepaint([&] { desk.view.viewport()->update(); });
        Require(desk.Page(index).GetStrokeLayer().GetStrokes().size() == DenseStrokes, "A page lacks its ink.");
    }
    Rest();
    return ResidentMebibytes();
}

Ratio GalleryScale()
{
    const QString large = NewLibrary(2000);
    const QString small = NewLibrary(NotesInAProject);
    // The first visit makes the thumbnails. That takes as long for both, and would hide any difference.
    InOwnProcess("covers", large);
    InOwnProcess("covers", small);
    return Compare(9, [&] { return InOwnProcess("covers", large); }, [&] { return InOwnProcess("covers", small); });
}

Ratio LibraryScale()
{
    // The root folder is shared by the whole process, so the one in use is kept here, and is set
    // and read again at the end.
    const StorageFolder inUse = NoteData::RootFolder();
    const StorageFolder large(NewLibrary(2000));
    const StorageFolder small(NewLibrary(200));
    const auto timeToRead = [](const StorageFolder& root, int notes) {
        NoteData::SetRootFolder(root);
        const double time = Time([] { test::Await(NoteData::ReloadAllAsync()); });
        Require(std::ssize(NoteData::Notes()) == notes, "The library lacks notes.");
        return time;
    };
    const Ratio ratio = Compare(15, [&] { return timeToRead(large, 2000); }, [&] { return timeToRead(small, 200); });
    NoteData::SetRootFolder(inUse);
    test::Await(NoteData::ReloadAllAsync());
    return ratio;
}

double TimeToCovers(const QString& libraryPath)
{
    // Fonts, icons and the style are loaded by the first window, whatever the library holds.
    std::optional<gallery::Gallery> gallery;
    gallery.emplace().show();
    Rest();
    gallery.reset();

    NoteData::SetRootFolder(StorageFolder(libraryPath));
    const double time = Time([&] {
        // The reload is not awaited, so the gallery can be built while notes are still being read,
        // and the time covers both.
        Spawn(NoteData::ReloadAllAsync());
        gallery.emplace().resize(GallerySize);
        gallery->show();
        gallery->OnNavigatedTo();

        auto* grid = gallery->findChild<gallery::NoteGrid*>();
        const auto hasCover = [grid](const NotePtr& note) { return !note->Cover().Image(grid->viewport()).isNull(); };
        // all_of holds for an empty range, so without the first check the wait could end before
        // the grid shows a single note.
        RunUntil([&] { return !grid->NotesInView().empty() && std::ranges::all_of(grid->NotesInView(), hasCover); },
                 "the covers");
        Screen(*grid->viewport()).TimeRepaint([grid] { grid->viewport()->update(); });
    });
    const qsizetype projects = QDir(libraryPath).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
    // Counts on full projects, which NewLibrary makes when the number of notes is a multiple of
    // 20.
    Require(std::ssize(NoteData::Notes()) == projects * NotesInAProject, "The library lacks notes.");
    return time;
}

} // namespace pavilune::bench
