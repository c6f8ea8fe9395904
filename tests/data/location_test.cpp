/*
 * Follows the library as it moves to another location: resolving the root there, copying the
 * files, asking about conflicts and switching the notes in use. A location is the folder the user
 * picks, and the root is a folder inside it. The checks read through NoteData as well as from
 * disk, since a move is complete only when both agree, and a failed one must leave root and
 * setting as they were.
 */
#include "data/app_storage_folder.h"
#include "data/last_note.h"
#include "data/note_data.h"
#include "data/support/test_library.h"
#include "platform/error.h"
#include "services/progress.h"
#include "services/support/dialogs.h"
#include "setting/settings.h"
#include "storage/support/pickers.h"
#include "support/file_size_limit.h"
#include "support/test_support.h"

#include <QTest>

namespace pavilune {
namespace {

using namespace AppStorageFolder;
using test::Await;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Location : public testing::Test {
protected:
    Location()
    {
        // The sizes matter to the failed copy: under a limit of 2000 bytes the first page fits and
        // the second doesn't, so the copy breaks off partway.
        library.AddNote("Work/Trip", {"A", QByteArray(5000, 'B')});
        library.Load();
    }

    StorageFolder NewRoot() const { return GetStorageFolder(test::Scratch().Path()); }
    // Reads through the list, so the result shows which root is in use.
    QByteArray FirstPageInUse() const { return NoteData::Notes().at(0)->files.GetFirstFile().ReadAll(); }

    test::TestLibrary library;
};

TEST_F(Location, ResolvesTheRoot)
{
    test::ErrorCollector errors;
    EXPECT_EQ(GetStorageFolder(Settings::LocalFolder), library.Root());
    EXPECT_FALSE(GetStorageFolder(test::Scratch().Path() + "/gone"));
    EXPECT_FALSE(GetStorageFolder(""));

    // Only a folder of this name is taken as the root. A file is ignored, and has to go before the
    // folder can be created.
    const StorageFile file = test::Scratch().CreateFile("Pavilune");
    EXPECT_EQ(NewRoot().Name(), "Jorvane");
    file.DeletePermanently();
    test::Scratch().CreateFolder("Pavilune");
    EXPECT_EQ(NewRoot().Name(), "Pavilune");

    // A location that can't hold a root says so once, in words of its own, and leaves the dialog to the caller.
    const StorageFolder blocked = test::Scratch().CreateFolder("blocked");
    blocked.CreateFile("Jorvane");
    EXPECT_THAT([&] { GetStorageFolder(blocked.Path()); },
                ThrowsMessage<Error>(AllOf(HasSubstr('"' + blocked.Path().toStdString() + "\" can't hold your notes: "),
                                           testing::Not(HasSubstr("Can't")))));
    EXPECT_THAT(errors.Messages(), testing::IsEmpty());
}

TEST_F(Location, CopiesToAnEmptyRootAndTakesTheOpenNoteAlong)
{
    const NotePtr open = library.Get("Work/Trip");
    const StorageFile heldByPage = open->files.GetFirstFile();
    LastNote::Set(open);
    library.AddNote("Untitled", {"U"});
    Await(UpdateRootFolderCheckingConflictsAsync(NewRoot()));

    EXPECT_EQ(NoteData::RootFolder(), NewRoot());
    // This handle was copied before the move and still points to the new place afterwards, so
    // pages that hold one keep working.
    EXPECT_EQ(heldByPage, NewRoot().Folder("Work").File("Trip#01.png"));
    EXPECT_EQ(Await(LastNote::GetAsync())->Id(), open->Id());
    EXPECT_EQ(FirstPageInUse(), "A");
    EXPECT_THAT(test::PagesOnDisk(NewRoot(), "Untitled"), ElementsAre("U"));
    // The old library stays complete, as its files are copied, not moved.
    EXPECT_EQ(library.Pages("Work/Trip").size(), 2);
    EXPECT_FALSE(Progress::IsOpen());
}

TEST_F(Location, OverwritesOnlyWhenToldTo)
{
    NewRoot().CreateFolder("Work").File("Trip#01.png").Write("theirs");
    // Neither key may overwrite: Return, too, has to land on the harmless choice. The root moves
    // all the same, and is set back so that the next round meets the same conflict.
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
        auto skipping = UpdateRootFolderCheckingConflictsAsync(NewRoot());
        QTest::keyClick(&test::WaitForDialog(), key);
        Await(std::move(skipping));
        EXPECT_EQ(FirstPageInUse(), "theirs");
        NoteData::SetRootFolder(library.Root());
    }

    auto overwriting = UpdateRootFolderCheckingConflictsAsync(NewRoot());
    EXPECT_THAT(test::AnswerDialog("OverwriteConflicts"), HasSubstr("Jorvane. \n"));
    Await(std::move(overwriting));
    EXPECT_EQ(NoteData::RootFolder(), NewRoot());
    EXPECT_EQ(FirstPageInUse(), "A");
}

TEST_F(Location, StaysAfterARefusalOrAFailedCopy)
{
    const StorageFolder inside = GetStorageFolder(library.Folder("Work").Path());
    EXPECT_THAT([&] { Await(UpdateRootFolderCheckingConflictsAsync(inside)); },
                ThrowsMessage<Error>(HasSubstr("inside your library")));
    // Resolving a location only names the root, and the refusal comes before anything is created.
    EXPECT_FALSE(inside.Exists());
    // No folder and the current root are both accepted without a dialog or an error, and nothing
    // moves.
    Await(UpdateRootFolderCheckingConflictsAsync({}));
    Await(UpdateRootFolderCheckingConflictsAsync(library.Root()));

    // Set to the new location beforehand, so that the check below proves a failed copy puts the
    // setting back.
    Settings::AppFolderOption.Set(test::Scratch().Path());
    const test::FileSizeLimit limit(2000);
    EXPECT_THROW(Await(UpdateRootFolderCheckingConflictsAsync(NewRoot())), Error);
    EXPECT_EQ(NoteData::RootFolder(), library.Root());
    EXPECT_EQ(Settings::AppFolderOption(), Settings::LocalFolder);
    EXPECT_FALSE(Progress::IsOpen());
}

TEST_F(Location, ThePickerRefusesARootAndAFolderOfTheLibrary)
{
    for (const auto& [folder, message] :
         {std::pair{NewRoot(), test::Scratch().Path()}, {library.Folder("Work"), "inside your library"}}) {
        // Kept unfinished, as it waits first for the picker and then for the dialog that refuses
        // the folder.
        auto selecting = SelectAsync();
        test::Pick(folder.Path());
        EXPECT_THAT(test::AnswerDialog(), HasSubstr(message.toStdString()));
        EXPECT_FALSE(Await(std::move(selecting)));
    }
}

TEST_F(Location, WithoutARootAnotherLocationIsStoredForTheNextStart)
{
    // While there is a root this returns without asking; the prompt below needs Reset() to take
    // the root away.
    Await(PromptIfAccessErrorAsync());
    NoteData::Reset();
    auto prompting = PromptIfAccessErrorAsync("It's read-only.");
    EXPECT_THAT(test::AnswerDialog("ConfigureSaveLocation"),
                AllOf(testing::StartsWith("It's read-only. "), testing::Not(HasSubstr("Connect the drive"))));
    test::Pick(test::Scratch().Path());
    Await(std::move(prompting));
    EXPECT_EQ(Settings::AppFolderOption(), test::Scratch().Path());
}

} // namespace
} // namespace pavilune
