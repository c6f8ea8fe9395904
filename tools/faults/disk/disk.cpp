/*
 * Runs the program on a small disk and pairs every cause that stops writing with every occasion
 * that makes the program write. Try adds strokes, lets the cause strike, starts the save and reads
 * the dialogs; it then compares the files with those before, mends the disk and saves again. The
 * note and its stroke counts carry over, so each pairing starts from the complete save of the one
 * before. A check that fails throws an Error.
 */
#include "faults/disk/disk.h"

#include "app/main_page.h"
#include "editor/editor.h"
#include "editor/sheet_manager/sheet_manager.h"
#include "faults/library.h"
#include "faults/program.h"
#include "platform/error.h"
#include "platform/ui/dialog.h"
#include "sheet/saving/save_timer.h"
#include "sheet/sheet.h"
#include "support/test_support.h"

#include <QCoreApplication>
#include <QDirIterator>

#include <iostream>

namespace pavilune::faults {
namespace {

using editor::Command;
using editor::SheetManager;
using Program::Editor;

constexpr char NotePath[] = "Work/Trip";
constexpr int NewStrokes = 5;
/// Less than any page needs.
constexpr int LittleRoom = 4096;

// `error` is the errno whose text the program's message must contain, so it has to be the one that
// `strike` provokes.
struct Cause {
    const char* name;
    int error;
    void (*strike)(const SmallDisk& disk);
};

constexpr Cause Causes[]{
    {"full disk", ENOSPC, [](const SmallDisk& disk) { disk.Fill(0); }},
    {"nearly full disk", ENOSPC, [](const SmallDisk& disk) { disk.Fill(LittleRoom); }},
    {"read-only mount", EROFS, [](const SmallDisk& disk) { disk.MountReadOnly(Library::Root().Path()); }},
    {"no permission", EACCES, [](const SmallDisk& disk) { disk.ForbidWriting(Library::Root().Path()); }},
};

/// What makes the program write. `pages` is what the note is to hold in the end.
struct Occasion {
    const char* name;
    void (*start)(QList<int>& pages);
    /// Whether the cause strikes only when the first page has been written.
    bool midway = false;
};

void TimedSave(QList<int>&)
{
    emit SaveTimer::Instance()->TimerTick();
}

// The order {1, 0, 2} exchanges the first two pages, so the expected counts are exchanged too: 26,
// 27, 28 become 27, 26, 28.
void Reorder(QList<int>& pages)
{
    Spawn(Editor().Sheets().ReorderPageAsync({1, 0, 2}));
    pages.swapItemsAt(0, 1);
    TimedSave(pages);
}

constexpr Occasion Occasions[]{
    {"timed save", TimedSave},
    {"timed save, midway", TimedSave, true},
    {"reordering", Reorder},
    {"leaving the note", [](QList<int>&) { Editor().Commands().Run(Command::Browse); }},
    {"closing the window", [](QList<int>&) { Program::Window().close(); }},
};

/// The content of every file, in no order of theirs: with a little room, pages can still change their names.
QByteArrayList FilesOfLibrary()
{
    QByteArrayList files;
    QDirIterator items(Library::Root().Path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (items.hasNext())
        files << StorageFile(items.next()).ReadAll();
    std::ranges::sort(files);
    return files;
}

/// Closes every dialog, which keeps the note open, until the program is at rest. Gives what they said.
QString ReadDialogs()
{
    QString said;
    const auto read = [&said] {
        // A dialog without text is left open until it has some, so that its message isn't missed.
        if (auto* dialog = qobject_cast<Dialog*>(Overlay::Top()); dialog && !dialog->Text().isEmpty()) {
            said += dialog->Text() + ' ';
            dialog->Close();
        }
    };
    // The question that may follow a message comes a moment after it.
    while (test::WaitUntil([] { return Overlay::Top() || Program::IsBusy() || SaveTimer::InProgress; },
                           std::chrono::milliseconds(500))) {
        Program::Expect("the end of the save", [&] {
            read();
            return !Overlay::Top() && !Program::IsBusy() && !SaveTimer::InProgress;
        });
    }
    return said;
}

void Require(bool holds, const QString& otherwise)
{
    if (!holds)
        throw Error(otherwise);
}

void Try(const SmallDisk& disk, const Cause& cause, const Occasion& occasion, QList<int>& pages)
{
    SheetManager& sheets = Editor().Sheets();
    for (int page = 0; page < pages.size(); ++page) {
        Program::Write(page, NewStrokes);
        pages[page] += NewStrokes;
    }

    QByteArrayList before;
    const auto strike = [&] {
        // The files are read at the moment of the strike: midway, the first page's new file
        // already belongs to what must stay.
        before = FilesOfLibrary();
        cause.strike(disk);
    };
    // The connection fires once. At a later page, the strike would read the files anew and hide a
    // change made since the first.
    if (occasion.midway)
        QObject::connect(&sheets, &SheetManager::PageUpdated, &sheets, strike, Qt::SingleShotConnection);
    else
        strike();
    occasion.start(pages);

    Program::Expect("a message", Program::Message);
    const QString said = ReadDialogs();
    Require(said.contains(qt_error_string(cause.error)), "The user is not told the cause: " + said);
    Require(FilesOfLibrary() == before && Library::Strays().isEmpty(), "The old files have changed.");
    // After a failed save the new strokes exist only in the open note, so it must still count as
    // changed and must not have given way to the gallery.
    Require(!sheets.IsUpToDate() && !Program::Gallery(), "The note counts as saved.");

    disk.Mend(Library::Root().Path());
    TimedSave(pages);
    const QString saidLater = ReadDialogs();
    Require(saidLater.isEmpty() && sheets.IsUpToDate(), "The next save fails. " + saidLater);
    const Library::State state = Library::Read();
    // The whole library is compared, so a lost page, a wrong order or an extra note would show.
    Require(state == Library::State{{NotePath, pages}}, "The next save leaves " + Library::ToText(state));
    Require(Library::Strays().isEmpty(), "Left behind: " + Library::Strays().join(", "));
}

} // namespace

int RunDiskFaults(const SmallDisk& disk)
{
    QList<int> pages{11, 12, 13};
    Library::Make({{NotePath, pages}});
    Program::Preset(NotePath);
    bool ended = false;
    const int status = Program::Run([&] {
        for (const Cause& cause : Causes) {
            for (const Occasion& occasion : Occasions) {
                std::cout << cause.name << ", " << occasion.name << ": ";
                Try(disk, cause, occasion, pages);
                std::cout << "old files kept, user told, next save complete\n";
            }
        }
        ended = true;
        QCoreApplication::exit();
    });
    // `ended` is set only after the last pairing, so a run that stops earlier fails even if its
    // status is 0.
    return ended ? status : EXIT_FAILURE;
}

} // namespace pavilune::faults
