/*
 * Drives commands of the whole program through clicks and keys, and compares the outcome with the
 * stored settings, the library on disk and the widgets. The library is moved either through the
 * settings dialog, by choosing in its location box and answering the folder picker, or directly
 * through the session. Helpers that reach into a dialog search the topmost overlay, so the dialog
 * has to be open before they are called.
 */
#include "editor/controls/location_box.h"
#include "editor/support/editor_fixture.h"
#include "entities/loader/png_loader.h"
#include "platform/files/app_folders.h"
#include "services/support/dialogs.h"
#include "setting/settings.h"
#include "sheet/support/note_maker.h"
#include "storage/support/pickers.h"

#include <QLabel>
#include <QSignalSpy>

namespace pavilune::editor {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class ProgramCommandsTest : public test::EditorFixture {
protected:
    void OpenSettings()
    {
        Click("Menu");
        Click("Command/Settings");
        test::WaitForDialog();
    }

    // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so it is
    // emitted by hand.
    static void Choose(QComboBox& box, int index)
    {
        box.setCurrentIndex(index);
        emit box.activated(index);
    }

    // Searched anew on each call, because every opening of the settings may bring another box. The
    // result is dereferenced unchecked, so the settings have to be on top.
    static LocationBox& Locations() { return *Overlay::Top()->findChild<LocationBox*>(); }
};

TEST_F(ProgramCommandsTest, SettingsAreStoredAndAppliedWhenTheUserChangesThem)
{
    Open({1});
    // Set up before the dialog opens, so that the count of zero below proves that opening it
    // applies nothing.
    const QSignalSpy applied(page.get(), &Editor::SettingsApplied);
    OpenSettings();
    EXPECT_EQ(applied.size(), 0);

    Click("Settings/AutoSave");
    EXPECT_FALSE(Settings::AutoSave());
    Click("PanePosition/TopPalmGuard");
    EXPECT_EQ(Settings::WritingAreaPosition(), WritingAreaPositions::TopPalmGuard);
    // In a box that is not editable, setCurrentText ignores a text that is not among its entries,
    // so the loop need not know which box lists the paper sizes.
    for (QComboBox* box : Overlay::Top()->findChildren<QComboBox*>())
        box->setCurrentText("A4");
    EXPECT_EQ(SheetAt(0).GetPageSize(), PaperSizes::GetSize(PaperSizes::Standard::A4, false));
    // One for each change so far: automatic saving, the writing area and the paper size.
    EXPECT_EQ(applied.size(), 3);

    // The second click takes back the first, and the log must hold one session start rather than
    // one for each click.
    Click("Settings/TraceLog");
    Click("Settings/TraceLog");
    EXPECT_EQ(AppFolders::Local().File("LogFile.txt").ReadAll().count("Start session - "), 1);
}

TEST_F(ProgramCommandsTest, TheOpenNoteMovesWithTheLibrary)
{
    Open({1});
    Write();
    const StorageFolder place = test::Scratch().CreateFolder("Drive");
    OpenSettings();
    ASSERT_EQ(Locations().count(), 2);
    // With no other location known, the second entry asks for a folder. Cancelling the picker has
    // to bring the box back to the local folder.
    Choose(Locations(), 1);
    test::CancelPicker();
    EXPECT_EQ(Locations().currentData(), Settings::LocalFolder);
    EXPECT_EQ(Locations().currentText(), "Pavilune's hidden data folder");
    Choose(Locations(), 1);
    test::Pick(place.Path());
    Settle();

    EXPECT_EQ(Settings::AppFolderOption(), place.Path());
    EXPECT_EQ(Settings::AppFolderHistory(), ';' + place.Path());
    EXPECT_TRUE(place.Contains(SheetAt(0).File()));
    Write();
    test::Await(page->SuspendingSaveAsync());
    // The copy in the old library stays at two strokes, the one it was opened with and the one
    // written before the move. The stroke written since goes to the new place, so the page loaded
    // below has three.
    EXPECT_EQ(StrokesOnDisk().front(), 2);
    Run(Command::Browse);
    page->OnNavigatedTo();
    Settle();
    EXPECT_EQ(SheetAt(0).GetStrokeLayer().GetNumStrokes(), 3);

    // The way back needs no path typed into a picker.
    OpenSettings();
    // The picked folder has become an entry of its own between the local folder and the one that
    // opens the picker, so two entries became three.
    ASSERT_EQ(Locations().count(), 3);
    EXPECT_EQ(Locations().itemData(0), Settings::LocalFolder);
    EXPECT_EQ(Locations().itemData(1), place.Path());
    EXPECT_EQ(Locations().currentIndex(), 1);
}

TEST_F(ProgramCommandsTest, PagesThatTheOpenNoteMeetsInTheNewLocationAreShownAndNotSavedOver)
{
    const StorageFolder other = test::Scratch().CreateFolder("Drive").CreateFolder(Settings::Storage);
    // This note has the default name, the same as the unsaved note that Start opens, so the two
    // meet when the library moves.
    test::Await(test::MakeNoteAsync(other, Note::DefaultName, {4, 5, 6}));
    Start();
    test::Await(page->Session().MoveLibraryAsync(other));
    EXPECT_EQ(SheetAt(0).GetStrokeLayer().GetNumStrokes(), 4);

    Write();
    test::Await(page->SuspendingSaveAsync());
    const StorageFile first = other.File("Untitled#01.png");
    // Four strokes were in the file and one was written on top. A result of one would mean that
    // the empty page had replaced the file.
    EXPECT_EQ(test::Await(PngLoader::LoadAsync(first)).numStrokes, 5);
}

TEST_F(ProgramCommandsTest, WithoutACopyOnlyANoteThatHoldsSomethingStaysBehindAndTheUserIsToldWhere)
{
    const StorageFolder other = test::Scratch().CreateFolder("Drive").CreateFolder(Settings::Storage);
    other.CreateFolder("Home");
    const auto switchTo = [this](const StorageFolder& root) {
        test::ErrorCollector errors;
        // The move is started but not awaited yet, since it cannot finish before its dialog is
        // answered. The collector lives for a single call, so each result holds the messages of
        // that move alone.
        auto moving = page->Session().MoveLibraryAsync(root);
        test::AnswerDialog("SkipCopy");
        test::Await(std::move(moving));
        return errors.Messages();
    };
    Open({1});
    EXPECT_THAT(switchTo(other),
                ElementsAre(AllOf(HasSubstr("\"Trip\""), HasSubstr(library.Folder("Work").Path().toStdString()))));
    EXPECT_TRUE(OpenNote()->IsInFolder(library.Folder("Work")));

    // An empty note has nothing to leave behind, so it follows the library without a message. Once
    // it has a stroke, the next switch leaves it in the old root and names that folder.
    Run(Command::New);
    EXPECT_THAT(switchTo(library.Root()), IsEmpty());
    EXPECT_TRUE(OpenNote()->IsInFolder(library.Root()));
    Write();
    EXPECT_THAT(switchTo(other), ElementsAre(HasSubstr(library.Root().Path().toStdString())));
    EXPECT_TRUE(OpenNote()->IsInFolder(library.Root()));
    EXPECT_EQ(SheetAt(0).GetStrokeLayer().GetNumStrokes(), 1);
}

TEST_F(ProgramCommandsTest, ALocationThatIsGoneIsNotStoredNorOfferedAgain)
{
    // Stored before the settings open, so the missing folder takes the second place in the box,
    // where the picker entry would otherwise be.
    Settings::AppFolderHistory.Set(";/no/such/drive");
    Start();
    OpenSettings();
    Choose(Locations(), 1);
    test::ErrorCollector errors;
    Press(Qt::Key_Escape);
    Settle();
    EXPECT_THAT(errors.Messages(), testing::ElementsAre(HasSubstr("/no/such/drive")));
    EXPECT_EQ(Settings::AppFolderOption(), Settings::LocalFolder);

    // Choosing it again would only repeat the error.
    OpenSettings();
    EXPECT_EQ(Locations().count(), 2);
    EXPECT_EQ(Locations().findData("/no/such/drive"), -1);
}

TEST_F(ProgramCommandsTest, EnterAndEscapeCancelTheReset)
{
    Open({1});
    // Return is tried as well as Escape, because it would trigger the reset if that were the
    // default button. The stroke still on disk shows that nothing was deleted.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        Press(Qt::CTRL | Qt::SHIFT | Qt::Key_R);
        EXPECT_THAT(test::WaitForDialog().Text().toStdString(), HasSubstr("NOTES"));
        Press(key);
        Settle();
        EXPECT_EQ(StrokesOnDisk().at(0), 1);
    }
}

TEST_F(ProgramCommandsTest, TheKeyThatShowsTheDebugCardPutsItAway)
{
    Open({1});
    const auto card = [&]() -> QLabel* {
        for (QLabel* label : page->findChildren<QLabel*>()) {
            if (label->text().contains(OpenNote()->Id()))
                return label;
        }
        return nullptr;
    };
    Press(Qt::CTRL | Qt::SHIFT | Qt::Key_D);
    ASSERT_NE(card(), nullptr);
    EXPECT_TRUE(card()->isVisible());
    Press(Qt::CTRL | Qt::SHIFT | Qt::Key_D);
    // The hidden card is still a child of the page, so the search by note id finds it. If it were
    // deleted instead, card() would yield null here.
    EXPECT_TRUE(card()->isHidden());
    Press(Qt::CTRL | Qt::SHIFT | Qt::Key_D);
    EXPECT_TRUE(card()->isVisible());
}

} // namespace
} // namespace pavilune::editor
