// Cuts every change of several files off at each of its steps, and lets each of its steps fail.

#include "data/disk_steps.h"
#include "data/note_data.h"
#include "data/support/test_library.h"
#include "platform/error.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>

#include <filesystem>

namespace pavilune {
namespace {

using test::Await;
using test::DiskSteps;
using test::TestLibrary;
using testing::AnyOf;

/// "Work/Trip=A,B" for each file note.
using State = std::vector<std::string>;

// What Fill creates. States are compared as sorted lists, so each must be written in byte order:
// "Home/Trip (1)=" stands before "Home/Trip=" because a space sorts before "=", and "Trip" before
// "temp_Trip" because capitals come first.
const State Before{"Home/Trip=X,Y", "Work/Ideas/Sketch=S", "Work/Trip=A,B,C", "Work/temp_Trip=T,U"};

// Empties the library first, so it can be called again after a change that succeeded or broke off.
// It also points NoteData back at this library, which LoadedState may have turned to a copy.
void Fill(const TestLibrary& library)
{
    library.Root().DeletePermanently();
    library.AddNote("Home/Trip", {"X", "Y"});
    library.AddNote("Work/Ideas/Sketch", {"S"});
    library.AddNote("Work/Trip", {"A", "B", "C"});
    library.AddNote("Work/temp_Trip", {"T", "U"});
    NoteData::SetRootFolder(library.Root());
    library.Load();
}

// Loads `root` afresh, which is also what sets off the recovery, and then reads the pages from
// disk. NoteData stays on `root` afterwards.
State LoadedState(const StorageFolder& root)
{
    NoteData::SetRootFolder(root);
    Await(NoteData::ReloadAllAsync());
    State state;
    for (const NotePtr& note : NoteData::Notes()) {
        if (!note->IsFolderNote()) {
            // The id is the note's path. Without the root and its slash, "/r/Work/Trip" becomes
            // "Work/Trip".
            state.push_back(note->Id().mid(root.Path().size() + 1).toStdString() + '=' +
                            test::PagesOnDisk(note->projectFolder, note->name).join(',').toStdString());
        }
    }
    std::ranges::sort(state);
    return state;
}

/// Plays a library whose project "Home" is on a disk of its own.
int CrossingError(DiskSteps::Call call, const QByteArray& from, const QByteArray& to)
{
    // EXDEV is what a rename between two file systems gives. It strikes when just one of the two
    // paths lies in "Home"; 0 lets the step go ahead.
    return call == DiskSteps::Call::Rename && from.contains("/Home/") != to.contains("/Home/") ? EXDEV : 0;
}

/// A copy of the library from just before each step of `action`: what a kill at that moment would have left.
std::vector<StorageFolder> CutsOf(const StorageFolder& root, bool severalDisks, const std::function<void()>& action)
{
    // Shared by all calls, because their copies lie side by side in one scratch folder and need
    // different names.
    static int count = 0;
    std::vector<StorageFolder> cuts;
    const StorageFolder scratch = test::Scratch();
    // Watches the disk as long as it lives, which here is until `action` has ended. The state
    // after the last step is in none of the copies, so a caller has to check the library itself.
    const DiskSteps steps([&](DiskSteps::Call call, const char* from, const char* to) {
        cuts.push_back(scratch.Folder(QString::number(++count)));
        std::filesystem::copy(root.Path().toStdString(), cuts.back().Path().toStdString(),
                              std::filesystem::copy_options::recursive);
        return severalDisks ? CrossingError(call, from, to) : 0;
    });
    action();
    return cuts;
}

// One operation on the filled library and the state it must lead to. `run` is a plain function
// pointer, so its lambdas can't capture anything and get all they need as arguments.
struct Change {
    const char* name;
    void (*run)(const TestLibrary& library, const NotePtr& trip);
    State after;
    bool severalDisks = false;
};

// The order of the list is the order of the pages: T,U, then X,Y, then A,B,C. The result takes the
// name of one of its own sources, and all three sources have to be gone afterwards.
void Merge(const TestLibrary& library, const NotePtr& trip)
{
    Await(NoteData::MergeAsync("Trip", {library.Get("Work/temp_Trip"), library.Get("Home/Trip"), trip}));
}

/// As the editor does it. `order` holds the old index for each new one.
void Reorder(const NotePtr& note, const std::vector<int>& order)
{
    // With {2, 0, 1} the new first page is the old third, so A,B,C becomes C,A,B.
    note->CopySheetsToFiles(note->files.GetFiles(order));
    Await(note->RenameFilesFromIndexToEndAsync(0));
}

const Change Changes[] = {
    {"Reorder",
     [](const TestLibrary&, const NotePtr& trip) { Reorder(trip, {2, 0, 1}); },
     {"Home/Trip=X,Y", "Work/Ideas/Sketch=S", "Work/Trip=C,A,B", "Work/temp_Trip=T,U"}},
    {"RemoveFirstAndLastPage",
     [](const TestLibrary&, const NotePtr& trip) {
         // Only the middle page stays, so B has to take the first place while A and C go.
         trip->CopySheetsToFiles({trip->files.GetFile(1)});
         Await(trip->RenameFilesFromIndexToEndAsync(0));
     },
     {"Home/Trip=X,Y", "Work/Ideas/Sketch=S", "Work/Trip=B", "Work/temp_Trip=T,U"}},
    {"InsertBlankFirstPage",
     [](const TestLibrary&, const NotePtr& trip) {
         const PageFiles pages = trip->files.GetFiles();
         // The empty entry is a page without a picture. It shows as the empty text before the
         // first comma in "=,A,B,C".
         trip->CopySheetsToFiles({{}, pages.at(0), pages.at(1), pages.at(2)});
         Await(trip->RenameFilesFromIndexToEndAsync(0));
     },
     {"Home/Trip=X,Y", "Work/Ideas/Sketch=S", "Work/Trip=,A,B,C", "Work/temp_Trip=T,U"}},
    {"Rename",
     [](const TestLibrary&, const NotePtr& trip) { Await(NoteData::RenameNoteAsync(trip, "Tour")); },
     {"Home/Trip=X,Y", "Work/Ideas/Sketch=S", "Work/Tour=A,B,C", "Work/temp_Trip=T,U"}},
    {"Move",
     [](const TestLibrary& library, const NotePtr& trip) {
         // "Home" has a "Trip" already, so the one that arrives becomes "Trip (1)" and the other
         // stays untouched.
         Await(trip->MoveNoteAsync("Trip", library.Root().Folder("Home")));
     },
     {"Home/Trip (1)=A,B,C", "Home/Trip=X,Y", "Work/Ideas/Sketch=S", "Work/temp_Trip=T,U"}},
    {"MoveFolderNote",
     [](const TestLibrary& library, const NotePtr&) {
         // A folder note takes its content along: "Sketch" must arrive with it.
         Await(library.Get("Work/Ideas")->MoveNoteAsync("Ideas", library.Root().Folder("Home")));
     },
     {"Home/Ideas/Sketch=S", "Home/Trip=X,Y", "Work/Trip=A,B,C", "Work/temp_Trip=T,U"}},
    {"Clone",
     [](const TestLibrary&, const NotePtr& trip) { Await(NoteData::CloneNoteAsync(trip)); },
     {"Home/Trip=X,Y", "Work/Ideas/Sketch=S", "Work/Trip (1)=A,B,C", "Work/Trip=A,B,C", "Work/temp_Trip=T,U"}},
    {"Merge", Merge, {"Work/Ideas/Sketch=S", "Work/Trip=T,U,X,Y,A,B,C"}},
    {"MergeAcrossDisks", Merge, {"Work/Ideas/Sketch=S", "Work/Trip=T,U,X,Y,A,B,C"}, true},
};

class Crash : public testing::TestWithParam<Change> {
protected:
    TestLibrary library;
};

// Runs the change once to its end and copies the library before each step. Every copy is then
// loaded like a library whose program was killed there, and has to come out as wholly old or
// wholly new.
TEST_P(Crash, LeavesTheOldOrTheNewStateWhereverItStrikes)
{
    const Change& change = GetParam();
    Fill(library);
    // Fetched before the recording starts, so that only the steps of the change itself are cut.
    const NotePtr trip = library.Get("Work/Trip");
    const auto cuts = CutsOf(library.Root(), change.severalDisks, [&] { change.run(library, trip); });
    EXPECT_EQ(LoadedState(library.Root()), change.after);

    std::vector<State> seen;
    for (const StorageFolder& cut : cuts) {
        // The recovery may be cut off as well.
        const auto secondCuts = CutsOf(cut, false, [&] { seen.push_back(LoadedState(cut)); });
        EXPECT_THAT(seen.back(), AnyOf(Before, change.after));
        // The recovery must clear up after itself: hidden files count here, so a journal left at
        // the top would fail this.
        EXPECT_THAT(QDir(cut.Path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                    testing::ElementsAre("Home", "Work"));
        // A recovery that was cut off must end where the undisturbed one did. Old and new would
        // each be sound alone, but the outcome may not depend on the interruption.
        for (const StorageFolder& secondCut : secondCuts)
            EXPECT_EQ(LoadedState(secondCut), seen.back());
    }
    // Both outcomes must turn up. Otherwise the cuts would all lie on one side of the moment at
    // which the change takes hold.
    EXPECT_THAT(seen, testing::IsSupersetOf({Before, change.after}));
}

TEST_P(Crash, AFailingStepLeavesTheLibraryAsItWas)
{
    const Change& change = GetParam();
    int failures = 0;
    // `left` counts down with each step, and the step that finds it at 0 fails and leaves it at
    // -1. With a change of three steps, rounds 0, 1 and 2 each hit one. In round 3 `left` ends at
    // 0: nothing failed, the change went through, and the loop ends.
    for (int failing = 0, left = -1; left < 0; ++failing) {
        Fill(library);
        const NotePtr trip = library.Get("Work/Trip");
        // Kept from before the change, to see that file objects someone still holds can be read
        // after a failure.
        const PageFiles pages = trip->files.GetFiles();
        left = failing;
        bool failed = false;
        try {
            // Ends with the try block, so the checks and the reload below run on a disk that works
            // again.
            const DiskSteps steps([&](auto... call) {
                // Worked out for each step, but the planned failure goes first. A rename refused
                // between disks counts as a step as well.
                const int crossing = change.severalDisks ? CrossingError(call...) : 0;
                return left-- == 0 ? ENOSPC : crossing;
            });
            change.run(library, trip);
        } catch (const Error& failure) {
            failed = true;
            ++failures;
            EXPECT_THAT(failure.what(), testing::HasSubstr("No space left"));
            // The note in memory must be as it was too, not just the files: same id, same pages.
            EXPECT_EQ(trip->Id(), library.Root().Path() + "/Work/Trip");
            EXPECT_EQ(library.Pages("Work/Trip").join(), "ABC");
            EXPECT_EQ(pages[0].ReadAll() + pages[1].ReadAll() + pages[2].ReadAll(), "ABC");
        }
        // A failure that reaches no caller is allowed, but then the change must be complete.
        EXPECT_EQ(LoadedState(library.Root()), failed ? Before : change.after) << "at step " << failing;
    }
    // Without this the test would pass even if no step had ever failed.
    EXPECT_GT(failures, 0);
}

// The row's name becomes the end of the test's name, so it must be unique and consist of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(, Crash, testing::ValuesIn(Changes), [](const auto& info) { return info.param.name; });

TEST(Recovery, AlsoRunsWhenANoteIsOpenedBeforeTheLibraryIsRead)
{
    const TestLibrary library;
    Fill(library);
    const NotePtr trip = library.Get("Work/Trip");
    // Here no reload comes between the cut and the note: LoadAllFilesAsync alone has to finish or
    // undo the change.
    for (const StorageFolder& cut : CutsOf(library.Root(), false, [&] { Reorder(trip, {2, 0, 1}); })) {
        NoteData::SetRootFolder(cut);
        Note note("Trip", cut.Folder("Work"));
        Await(note.LoadAllFilesAsync());
        QByteArray pages;
        for (const StorageFile& file : note.files.GetExistingFiles())
            pages += file.ReadAll();
        // Old or new order, with each page once. A half-done change would give something like "CA"
        // or "AAB".
        EXPECT_THAT(pages, AnyOf("ABC", "CAB"));
    }
}

TEST(Recovery, RescuesPagesThatThePlanGivesNoSoundPlace)
{
    const TestLibrary library;
    library.AddNote("Work/Trip", {"A"});
    // In turn: a place outside the library, a name that is no page's, a place that is taken, a
    // folder that doesn't exist, and a plan that can't be read.
    for (const char* plan :
         {R"([{"from": "", "to": "../Outside#01.png"}])", R"([{"from": "", "to": "Work/x.sh"}])",
          R"([{"from": "", "to": "Work/Trip#01.png"}])", R"([{"from": "", "to": "Gone/A#01.png"}])", "damaged"}) {
        const StorageFolder journal = library.Folder(".pavilune-journal-1.staged");
        journal.File("committed").Write(plan);
        journal.File("0").Write("P");
        // Inside the loop, because every round uses the same journal folder. Each load saves one
        // "P", which makes the five pages below.
        library.Load();
    }
    EXPECT_EQ(LoadedState(library.Root()), (State{"Recovered pages/Recovered pages=P,P,P,P,P", "Work/Trip=A"}));
}

TEST(Recovery, RemovesOnlyTheStagedWritesOfEarlierRuns)
{
    const TestLibrary library;
    const StorageFile running = library.Folder("Work").CreateFile(".pavilune-new.staged");
    // A file's time comes from a coarser clock, which may still stand before the start of a run as quick as a test.
    QFile current(running.Path());
    // Setting the time needs an open file, and appending leaves its content alone.
    ASSERT_TRUE(current.open(QIODevice::Append));
    current.setFileTime(QDateTime::currentDateTime(), QFile::FileModificationTime);
    QFile abandoned(library.Folder("Work").File(".pavilune-old.staged").Path());
    ASSERT_TRUE(abandoned.open(QIODevice::WriteOnly));
    // A day back is before the start of this run, however long the run has taken.
    abandoned.setFileTime(QDateTime::currentDateTime().addDays(-1), QFile::FileModificationTime);
    library.Load();
    EXPECT_FALSE(abandoned.exists());
    EXPECT_TRUE(running.Exists());
}

TEST(Recovery, AReloadDuringAChangeSeesOnlyItsResult)
{
    const TestLibrary library;
    Fill(library);
    const NotePtr trip = library.Get("Work/Trip");
    // Started but not awaited, so the reload below comes while the move may still be under way.
    // The task is kept and awaited at the end, since the test must not leave it running.
    auto moving = trip->files.MoveFilesAsync("Tour", trip->projectFolder);
    // Must give the moved note only: neither the old name nor both side by side.
    library.Load();
    EXPECT_FALSE(NoteData::FindById(trip->Id()));
    EXPECT_TRUE(NoteData::FindById(trip->projectFolder.Path() + "/Tour"));
    Await(std::move(moving));
}

} // namespace
} // namespace pavilune
