/*
 * Takes notes through loading, page changes, renaming, moving and cloning on real files, then
 * compares what the note holds with what lies on disk. Each test has its own TestLibrary, and many
 * get a loaded note from Trip. A change of pages takes two steps: CopySheetsToFiles gives the note
 * its new list of files, and RenameFilesFromIndexToEndAsync then names those files after their
 * positions. Await runs each asynchronous step to its end and lets an Error reach the assertion
 * around it.
 */
#include "data/note_data.h"
#include "data/notes/note.h"
#include "data/support/test_library.h"
#include "platform/error.h"
#include "support/file_size_limit.h"
#include "support/test_support.h"

#include <QPainter>

namespace pavilune {
namespace {

using test::Await;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

class NoteTest : public testing::Test {
protected:
    // The pages must be on disk before Load, and so must any neighbouring note a test needs,
    // because the library doesn't see later files until it loads again.
    NotePtr Trip(const QByteArrayList& pages = {"A", "B", "C"})
    {
        library.AddNote("Work/Trip", pages);
        library.Load();
        return library.Get("Work/Trip");
    }

    test::TestLibrary library;
};

TEST_F(NoteTest, KnowsItsIdentity)
{
    const Note trip("Trip", library.Folder("Tools"));
    EXPECT_TRUE(trip.SameId(library.Root().Path().toUpper() + "/tools/TRIP"));
    // "My Trip" ends in the note's name, so comparing only the ends of the paths would wrongly
    // match here.
    EXPECT_FALSE(trip.SameId(library.Root().Path() + "/Tools/My Trip"));
    // Part of the note's name or of its folder's name is enough, in any case: "RIP" is in Trip,
    // "tool" in Tools.
    EXPECT_TRUE(trip.IsFiltered("RIP") && trip.IsFiltered("tool"));
    EXPECT_FALSE(trip.IsFiltered("Jorvane") || trip.IsFiltered({}));
    EXPECT_FALSE(trip.IsTempNote());
    EXPECT_TRUE(Note("Untitled", library.Folder("Tools")).IsTempNote());
    // Lying directly in the root is enough to be temporary, whatever the name.
    EXPECT_TRUE(Note("Trip", library.Root()).IsTempNote());
    EXPECT_TRUE(trip.IsBelow(library.Root()));
    // "Tool" is a prefix of "Tools" as text but not a folder above it, so a plain prefix test on
    // paths would fail here.
    EXPECT_FALSE(trip.IsBelow(library.Folder("Tool")));
}

TEST_F(NoteTest, KeepsGapsAndSelectsPages)
{
    const NotePtr trip = Trip({"A", "-", "C"});
    // The result follows the order asked for. Index 1 is a gap and stays as an empty file, while 7
    // is past the end and is dropped.
    EXPECT_EQ(trip->files.GetFiles({2, 1, 7}), (PageFiles{trip->files.GetFile(2), {}}));
    EXPECT_EQ(trip->files.GetExistingFiles({2, 1, 0}).size(), 2);
    EXPECT_FALSE(trip->files.GetFile(3));

    // C moves from index 2 to 3 behind a second gap. Page 0 keeps its place, so renaming can start
    // at 1.
    trip->CopySheetsToFiles({trip->files.GetFile(0), {}, {}, trip->files.GetFile(2)});
    Await(trip->RenameFilesFromIndexToEndAsync(1));
    EXPECT_THAT(library.Pages("Work/Trip"), ElementsAre("A", "-", "-", "C"));
    Await(trip->files.CopyFilesToFolderAsync(test::Scratch(), "Trip"));
    EXPECT_THAT(test::PagesOnDisk(test::Scratch(), "Trip"), ElementsAre("A", "-", "-", "C"));
}

TEST_F(NoteTest, PagesKeepTheirFilesThroughAMove)
{
    const NotePtr trip = Trip();
    const StorageFile heldByPage = trip->files.GetFirstFile();
    // Every file wants a name that another still holds: B needs the first, which A has, and A
    // needs the third, which C has. Renaming them one by one straight to their new names would
    // collide.
    trip->CopySheetsToFiles(trip->files.GetFiles({1, 2, 0}));
    Await(trip->RenameFilesFromIndexToEndAsync(0));
    EXPECT_THAT(library.Pages("Work/Trip"), ElementsAre("B", "C", "A"));
    // The StorageFile was copied before the renaming and still reports the new name, so whoever
    // holds one keeps reaching the same picture.
    EXPECT_EQ(heldByPage.Name(), "Trip#03.png");
}

TEST_F(NoteTest, TakesInADuplicatedPage)
{
    const NotePtr trip = Trip({"A", "B"});
    const PageFiles pages = trip->files.GetFiles();
    trip->CopySheetsToFiles({pages[0], FileHelper::CopyToTemp(pages[0], trip->projectFolder), pages[1]});
    Await(trip->RenameFilesFromIndexToEndAsync(0));
    EXPECT_THAT(library.Pages("Work/Trip"), ElementsAre("A", "A", "B"));
    // Three files for three pages: the temporary copy was itself renamed to page two, with nothing
    // left beside it.
    EXPECT_EQ(trip->projectFolder.GetFiles().size(), 3);
}

TEST_F(NoteTest, RemovesPages)
{
    const NotePtr trip = Trip({"A", "B", "C", "-", "E"});
    Await(trip->files.RemoveExtraFilesAsync(3));
    EXPECT_THAT(library.Pages("Work/Trip"), ElementsAre("A", "B", "C"));
    // Both indices refer to the list before the removal, so A and C go and B stays. Taken one
    // after the other, 2 would be past the end once A is gone.
    Await(trip->files.RemoveFilesAtAsync({0, 2}));
    ASSERT_EQ(trip->files.GetFileCount(), 1);
    EXPECT_EQ(trip->projectFolder.GetFiles(), trip->files.GetFiles());
    EXPECT_EQ(trip->files.GetFirstFile().ReadAll(), "B");
}

TEST_F(NoteTest, NeverTakesTheNameOfAnotherNotesPages)
{
    // Each neighbour blocks one name in its own way: TRIP differs only in case, Trip (1) has no
    // file before its fourth page, and Trip (2) is just a folder. The first free name is Trip (3).
    library.AddNote("Home/TRIP", {"X"});
    library.AddNote("Home/Trip (1)", {"-", "-", "-", "unlisted"});
    library.AddNote("Work/Plan", {"P"});
    library.Folder("Home/Trip (2)");
    const NotePtr trip = Trip();

    EXPECT_THAT([&] { Await(trip->RenameAsync("plan")); }, ThrowsMessage<Error>(HasSubstr("exists already")));
    // The "#" is refused because it separates a note's name from the page number in file names
    // such as Trip#03.png.
    for (const char* invalid : {"", "..", "../Out", "a#b"}) {
        EXPECT_THROW(Await(trip->RenameAsync(invalid)), Error);
        EXPECT_THROW(Await(trip->MoveNoteAsync(invalid, library.Folder("Home"))), Error);
    }
    // A change of case only must not count as a clash with the note itself.
    Await(trip->RenameAsync("trip"));
    Await(trip->MoveNoteAsync("Trip", library.Folder("Home")));
    EXPECT_EQ(trip->name, "Trip (3)");
    EXPECT_THAT(library.Pages("Home/Trip (3)"), ElementsAre("A", "B", "C"));
    EXPECT_EQ(library.Folder("Work").GetFiles().size(), 1);
}

TEST_F(NoteTest, MovesAllPagesOfANoteThatWasNeverOpened)
{
    library.AddNote("Work/Trip", {"A", "B"});
    library.Load();
    const QString name = "50% ; a.b 旅行 رحلة %1.png";
    // The note comes straight from the list and not from Get, which would load its files first.
    // The move has to find both pages by itself.
    Await(NoteData::Notes().front()->MoveNoteAsync(name, library.Folder(".a %2; b")));
    library.Load();
    EXPECT_EQ(library.Get(".a %2; b/" + name)->files.GetFileCount(), 2);
    EXPECT_THAT(library.Pages("Work/Trip"), IsEmpty());
}

TEST_F(NoteTest, StaysVisibleWhenOnlyALaterPageWasWrittenOn)
{
    library.AddNote("Untitled", {"-", "B"});
    const auto note = std::make_shared<Note>();
    Await(note->LoadAllFilesAsync());
    Await(note->MoveNoteAsync("Trip", library.Folder("Work")));
    library.Load();
    // Get throws for a note the library doesn't list, so this also proves that a missing first
    // page doesn't hide the note.
    EXPECT_EQ(library.Get("Work/Trip")->files.GetFile(1).ReadAll(), "B");
}

TEST_F(NoteTest, AFolderNoteMovesWithEverythingInItButNotIntoItself)
{
    library.AddNote("Work/Ideas/Old/Sketch", {"S", "T"});
    library.Folder("Work/Ideas").File("list.txt").Write("milk");
    library.Folder("Home/Ideas");
    library.Load();
    const NotePtr ideas = library.Get("Work/Ideas");
    const NotePtr sketch = library.Get("Work/Ideas/Old/Sketch");

    for (const char* inside : {"Work/Ideas", "Work/Ideas/Old"}) {
        EXPECT_THAT([&] { Await(ideas->MoveNoteAsync("Ideas", library.Folder(inside))); },
                    ThrowsMessage<Error>(HasSubstr("into itself")));
    }
    Await(ideas->MoveNoteAsync("Ideas", library.Folder("Home")));
    EXPECT_EQ(ideas->folder.File("list.txt").ReadAll(), "milk");
    EXPECT_EQ(sketch->files.GetFile(1).ReadAll(), "T");
    // The same object must be found under its new path, so notes held elsewhere stay valid when a
    // folder above them moves.
    EXPECT_EQ(library.Get("Home/Ideas (1)/Old/Sketch"), sketch);
    EXPECT_EQ(ideas->Cover().File(), sketch->files.GetFirstFile());
    EXPECT_THAT(library.Folder("Work").GetFolders(), IsEmpty());
}

TEST_F(NoteTest, TheCoverShowsTheWholeFirstPageOnItsPaper)
{
    QImage ink(500, 250, QImage::Format_ARGB32);
    ink.fill(Qt::transparent);
    QPainter(&ink).fillRect(0, 0, 250, 250, Qt::yellow);
    const QColor night(20, 30, 60);
    library.AddNote("Work/Night", {test::ContentOnlyPage(ink, {1000, 1500}, PaperSettings{.backgroundColor = night})});
    library.Load();

    // A Letter page, at 0.1236 pixels to one of the page's picture.
    const QImage cover = Await(library.Get("Work/Night")->Cover().LoadAsync());
    EXPECT_EQ(cover.size(), QSize(309, 400));
    // The content starts at (1000, 1500) and is yellow for 250 of its 500 pixels, which is x 124
    // to 154 on the cover. So x 139 is yellow, and x 170, in the transparent half, shows the
    // paper.
    const std::pair<QPoint, QColor> pixels[] = {
        {{2, 2}, night}, {{306, 397}, night}, {{139, 200}, Qt::yellow}, {{170, 200}, night}};
    for (const auto& [at, color] : pixels)
        EXPECT_EQ(cover.pixelColor(at), color) << at.x() << ", " << at.y();
}

TEST_F(NoteTest, AFullDiskOrAVanishedFolderChangesNothing)
{
    const NotePtr trip = Trip({"A", QByteArray(5000, 'B')});
    {
        // The first page has 1 byte and fits, the second has 5000 and fails, so the error comes
        // when the clone is half made. The checks below expect no trace of it.
        const test::FileSizeLimit limit(2000);
        EXPECT_THAT([&] { Await(NoteData::CloneNoteAsync(trip)); }, ThrowsMessage<Error>(HasSubstr("Trip (1)#02.png")));
    }
    EXPECT_THAT([&] { Await(trip->MoveNoteAsync("Trip", library.Root().Folder("Gone"))); },
                ThrowsMessage<Error>(HasSubstr("Gone")));
    EXPECT_EQ(trip->projectFolder.GetFiles(), trip->files.GetFiles());
    EXPECT_EQ(NoteData::Notes().size(), 1);
}

TEST_F(NoteTest, GivesThePageSizeOfItsFirstPicture)
{
    // The empty string still makes a file, but one without a picture, so the size has to come from
    // the second page.
    EXPECT_EQ(Trip({"", test::PagePicture(Qt::red, {30, 20})})->GetPageSize(), QSize(30, 20));
}

} // namespace
} // namespace pavilune
