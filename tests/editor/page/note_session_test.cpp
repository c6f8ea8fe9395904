/*
 * Takes a note through its life in the editor: opening, saving by timer, on suspension and by
 * command, importing, being replaced and being closed. Stroke counts tell the states apart, since
 * the count on the page shows what is open and the count on disk shows what was really saved. Full
 * disks, busy workers and files in use are simulated by objects that act until they are released.
 * Questions are answered in the middle of a command, so the order of command, answer and Settle()
 * matters.
 */
#include "data/last_note.h"
#include "editor/controls/pens/pen_toolbar.h"
#include "editor/controls/save_button.h"
#include "editor/support/busy_workers.h"
#include "editor/support/editor_fixture.h"
#include "entities/loader/png_loader.h"
#include "platform/desktop/suspension.h"
#include "platform/ink/ink_stream.h"
#include "platform/ui/theme.h"
#include "services/support/dialogs.h"
#include "setting/settings.h"
#include "sheet/history/history.h"
#include "sheet/saving/save_timer.h"
#include "sheet/support/note_maker.h"
#include "storage/support/pickers.h"
#include "support/file_size_limit.h"

#include <QProgressBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace pavilune::editor {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

Task<> WaitForAsync(const bool* flag)
{
    // Looks at the flag every 10 ms. The flag belongs to the caller and has to outlive the task.
    while (!*flag)
        co_await DelayAsync(10ms);
}

class NoteSessionTest : public test::EditorFixture {
protected:
    bool ShowsSaved() const { return page->Layout().saveButton->ShowsSaved(); }
    int StrokesOnFirstPage() const { return SheetAt(0).GetStrokeLayer().GetNumStrokes(); }

    StorageFile Picture() const
    {
        // Writes the same file again at each call, so its name, and with it the suggested name
        // "Scan", stays the same.
        const StorageFile file = test::Scratch().File("Scan.png");
        file.Write(test::PagePicture(Qt::yellow));
        return file;
    }
};

TEST_F(NoteSessionTest, OpensTheLastNoteOnItsOwnPaper)
{
    // The dark paper is set before the note is made, so that the note carries it. The new note
    // below has to return to light paper.
    SettingsCurrent::Paper().backgroundColor = Qt::black;
    Open({3, 2, 1});
    EXPECT_EQ(StrokesOnFirstPage(), 3);
    EXPECT_EQ(page->windowTitle(), "Trip (1/3)");
    EXPECT_TRUE(ShowsSaved());
    EXPECT_TRUE(Theme::IsDark());
    EXPECT_TRUE(page->Layout().IsPagePaneOpen());

    Run(Command::New);
    // A new note starts with two pages. It isn't saved yet, and its page pane is closed.
    EXPECT_EQ(page->windowTitle(), "Untitled (1/2)");
    EXPECT_FALSE(ShowsSaved());
    EXPECT_FALSE(Theme::IsDark());
    EXPECT_FALSE(page->Layout().IsPagePaneOpen());
}

TEST_F(NoteSessionTest, AutosavesUnlessSwitchedOffAndAgainAfterASuspension)
{
    Open({1});
    SaveTimer::Initialize(1ms);
    Settings::AutoSave.Set(false);
    const QSignalSpy ticks(SaveTimer::Instance(), &SaveTimer::TimerTick);
    Write();
    // Waits for a tick and for the end of whatever it started. Otherwise the unchanged file would
    // only show that the timer hadn't run.
    ASSERT_TRUE(test::WaitUntil([&] { return !ticks.isEmpty() && !SaveTimer::InProgress; }));
    EXPECT_FALSE(ShowsSaved());
    EXPECT_EQ(StrokesOnDisk().front(), 1);

    // Suspension saves even with autosaving switched off, so the second stroke reaches the disk
    // here.
    test::Await(Suspension::Instance().SuspendAsync([&] { return page->SuspendingSaveAsync(); }));
    EXPECT_EQ(StrokesOnDisk().front(), 2);

    Settings::AutoSave.Set(true);
    // After Resume() the timed saves have to work again: the third stroke is saved without a
    // command.
    Suspension::Instance().Resume();
    Write();
    EXPECT_TRUE(test::WaitUntil([&] { return ShowsSaved() && page->Layout().saveButton->isEnabled(); }));
    EXPECT_EQ(StrokesOnDisk().front(), 3);
}

TEST_F(NoteSessionTest, ASlowTimedSaveHoldsBackOnlyTheFileCommands)
{
    Open({1});
    Write();
    bool released = false;
    // Holds the files until the flag is set, so the timed save that starts next has to wait.
    auto inUse = Sheets().WithFilesAtRestAsync([&] { return WaitForAsync(&released); });
    emit SaveTimer::Instance()->TimerTick();
    const QWidget* save = page->Layout().saveButton;
    // A save that has only just begun doesn't disable the button. It goes grey when the save takes
    // longer, and undo and the pens stay usable even then.
    EXPECT_TRUE(save->isEnabled());

    EXPECT_TRUE(test::WaitUntil([&] { return !save->isEnabled(); }));
    EXPECT_TRUE(Button("Command/Undo").isEnabled());
    EXPECT_TRUE(page->findChild<PenToolbar*>()->isEnabled());

    released = true;
    // Awaited within the test, since the task reads a local flag.
    test::Await(std::move(inUse));
    EXPECT_TRUE(test::WaitUntil([&] { return save->isEnabled(); }));
    EXPECT_EQ(StrokesOnDisk().front(), 2);
}

TEST_F(NoteSessionTest, AsksBeforeATemporaryNoteIsDiscarded)
{
    Start();
    Write();
    Press(Qt::CTRL | Qt::Key_N);
    // Looks for the button before Escape is pressed, so that the key answers the question and not
    // the editor.
    Button("Continue");
    Press(Qt::Key_Escape);
    Settle();
    EXPECT_EQ(StrokesOnFirstPage(), 1);

    // Saving takes the place of the command.
    Press(Qt::CTRL | Qt::Key_N);
    Click("Save");
    Button("Options");
    // Leaving the save dialog without a name must neither save the note nor carry out the New that
    // led here.
    Press(Qt::Key_Escape);
    Settle();
    EXPECT_EQ(StrokesOnFirstPage(), 1);

    // Another mode than the usual one, to show that a new note goes back to inking.
    Sheets().SetCurrentMode(Modes::Erasing);
    Click("Command/New");
    Click("Continue");
    Settle();
    EXPECT_EQ(StrokesOnFirstPage(), 0);
    // The discarded note leaves no files behind, and its history goes too, as undoing would reach
    // into pages that are gone.
    EXPECT_THAT(library.Root().GetFiles(), IsEmpty());
    EXPECT_EQ(Sheets().GetCurrentMode(), Modes::Inking);
    EXPECT_FALSE(History::CanUndo());
}

TEST_F(NoteSessionTest, BrowsingSavesASelectionTooAndComesBack)
{
    Open({1});
    Write();
    // The strokes are selected when the command comes, and both still have to be in the file.
    Press(Qt::CTRL | Qt::Key_A);
    const QSignalSpy browses(page.get(), &Editor::OnBrowse);
    Run(Command::Browse);
    EXPECT_EQ(browses.size(), 1);
    EXPECT_EQ(StrokesOnDisk().front(), 2);

    // Coming back opens the last note again, which has to show both strokes.
    page->OnNavigatedTo();
    Settle();
    EXPECT_EQ(StrokesOnFirstPage(), 2);
}

TEST_F(NoteSessionTest, AsksBeforePagesThatCannotBeWrittenAreDropped)
{
    Open({1});
    Write();
    // An optional, so that the limit can be lifted before the test ends. Until then the pages
    // can't be written.
    std::optional<test::FileSizeLimit> fullDisk(100);
    page->Commands().Run(Command::New);
    // The first dialog names the file that failed, and the second asks what to do. Keeping the
    // note open leaves both strokes on the page, still marked as unsaved.
    EXPECT_THAT(test::AnswerDialog(), HasSubstr("Trip#01"));
    test::AnswerDialog("KeepNoteOpen");
    Settle();
    EXPECT_EQ(StrokesOnFirstPage(), 2);
    EXPECT_FALSE(ShowsSaved());

    // The cause has been told once.
    EXPECT_THROW(test::Await(page->SuspendingSaveAsync()), SaveFailure);
    EXPECT_FALSE(test::OpenDialog());
    // Confirming only answers whether the window may close. The note is still open after
    // "CloseAnyway", so the test can go on with it.
    for (const bool closes : {false, true}) {
        auto closing = page->ConfirmCloseAsync();
        test::AnswerDialog(closes ? "CloseAnyway" : "KeepNoteOpen");
        EXPECT_EQ(test::Await(std::move(closing)), closes);
    }

    // An output of stale pages would pass for the note.
    bool ran = false;
    // Puts a flag in place of the printing, to show whether the command got that far.
    page->Commands().Bind(Command::Print, [&] { ran = true; });
    page->Commands().Run(Command::Print);
    EXPECT_THAT(test::AnswerDialog(), HasSubstr("could not be saved"));
    Settle();
    EXPECT_FALSE(ran);

    page->Commands().Run(Command::New);
    test::AnswerDialog("DropPages");
    Settle();
    EXPECT_TRUE(OpenNote()->IsTempNote());
    fullDisk.reset();
    // The file still holds the one stroke from before the failed saves: dropping the pages mustn't
    // damage what was saved earlier.
    EXPECT_EQ(StrokesOnDisk().front(), 1);
}

TEST_F(NoteSessionTest, ImportsAndInsertsWhatIsPicked)
{
    Open({1, 1});
    Write();
    Press(Qt::CTRL | Qt::Key_I);
    test::CancelPicker();
    Settle();
    EXPECT_EQ(OpenNote()->name, "Trip");
    // The open note is saved before the picker is answered, so even a cancelled import leaves the
    // second stroke on disk.
    EXPECT_EQ(StrokesOnDisk().front(), 2);

    Press(Qt::CTRL | Qt::SHIFT | Qt::Key_I);
    test::Pick(Picture().Path());
    Settle();
    // The inserted picture becomes a third page at the end, with no strokes of its own.
    EXPECT_THAT(StrokesOnDisk(), ElementsAre(2, 1, 0));

    Click("Menu");
    Click("Command/InsertImage");
    test::Pick(Picture().Path());
    Settle();
    // Here the picture goes onto the page instead, and is selected there.
    EXPECT_EQ(Sheets().GetSheetList().GetSelectedEntityCount(), 1);

    Press(Qt::CTRL | Qt::Key_I);
    test::Pick(Picture().Path());
    Settle();
    EXPECT_TRUE(OpenNote()->IsTempNote());
    // The file only suggests a name. The imported note is temporary and is stored as "Untitled"
    // until it is saved.
    EXPECT_EQ(OpenNote()->suggestedName, "Scan");
    EXPECT_EQ(Settings::NoteName(), "Untitled");
}

TEST_F(NoteSessionTest, ACancelledLoadBeginsANewNoteAndLeavesTheOldOneAlone)
{
    Open({1, 2});
    Run(Command::Browse);
    {
        // Keeps the workers occupied, so that the load can't finish before Cancel is clicked. The
        // block ends before Settle(), which then finds them free again.
        const test::BusyWorkers slowDisk(*page);
        page->OnNavigatedTo();
        Click("Cancel");
    }
    Settle();

    EXPECT_TRUE(OpenNote()->IsTempNote());
    // The two pages are those of a new note, not of the one whose load was cancelled. That one is
    // unchanged on disk.
    EXPECT_EQ(Sheets().GetSheetList().GetCount(), 2);
    EXPECT_THAT(StrokesOnDisk(), ElementsAre(1, 2));
}

TEST_F(NoteSessionTest, ACancelWhileTheFirstPagesAreReadGoesBackToTheNoteBeforeAndLeavesTheOtherOneAlone)
{
    Open({1, 2});
    test::Await(test::MakeNoteAsync(library.Folder("Work"), "Thick", {3, 4, 5}));
    // The new note was made behind the library's back, so it has to be read again before Get() can
    // find it.
    library.Load();
    Run(Command::Browse);
    LastNote::Set(library.Get("Work/Thick"));

    // The disk stalls once the pages are there and the first is being read, so that the load waits for them.
    std::optional<test::BusyWorkers> slowDisk;
    const auto stall = QObject::connect(&Sheets().GetSheetList(), &SheetList::PageUpdated, page.get(), [&] {
        // The delay of 0 puts the stall off until the event loop runs again, after the current
        // update has been handled. The signal can come more than once, hence the check for an
        // existing stall.
        QTimer::singleShot(0, page.get(), [&] {
            if (!slowDisk)
                slowDisk.emplace(*page);
        });
    });
    page->OnNavigatedTo();
    // The bar counts the paper and the two pages that are read first, and they are not all read yet.
    const auto* bar = Button("Cancel").parentWidget()->findChild<QProgressBar*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->maximum(), 3);
    // At least one of the three steps is done, but not all, so the load is really caught midway.
    EXPECT_THAT(bar->value(), testing::AllOf(testing::Ge(1), testing::Lt(3)));
    EXPECT_EQ(page->windowTitle(), "Thick") << "the note that is being opened, whose pages are not all there yet";
    Click("Cancel");
    // Disconnected before the workers are released, since a further page update would set up the
    // stall again.
    QObject::disconnect(stall);
    slowDisk.reset();
    Settle();

    EXPECT_EQ(OpenNote()->name, "Trip");
    // The note from before is open again with its page count in the title, and the settings name
    // it too. The cancelled one keeps its three pages.
    EXPECT_EQ(page->windowTitle(), "Trip (1/2)");
    EXPECT_EQ(StrokesOnFirstPage(), 1);
    EXPECT_THAT(StrokesOnDisk("Work/Thick"), ElementsAre(3, 4, 5));
    EXPECT_EQ(Settings::NoteName(), "Trip");
}

TEST_F(NoteSessionTest, AFileFromTheDesktopSavesTheOpenNoteAndAsksAboutATemporaryOne)
{
    Open({1});
    Write();
    // Leaves a temporary note with ink on disk, which opening a single file would have to replace.
    test::Await(test::MakeNoteAsync(library.Root(), Note::DefaultName, {4, 5, 6}));

    page->OpenWith(Picture());
    Button("Continue");
    // By the time of the question, "Trip" has been saved with its second stroke and the temporary
    // note is shown. The user sees what would be lost.
    EXPECT_EQ(StrokesOnDisk().front(), 2);
    EXPECT_EQ(StrokesOnFirstPage(), 4);
    Press(Qt::Key_Escape);
    Settle();
    EXPECT_THAT(StrokesOnDisk("Untitled"), ElementsAre(4, 5, 6));

    page->OpenWith(Picture());
    Click("Save");
    Button("Options");
    QTest::keyClicks(page->focusWidget(), "Kept");
    Press(Qt::Key_Return);
    Settle();
    // The old temporary note is now kept under its new name, and "Untitled" holds the picture as a
    // single page without strokes.
    EXPECT_THAT(StrokesOnDisk("Work/Kept"), ElementsAre(4, 5, 6));
    EXPECT_THAT(StrokesOnDisk("Untitled"), ElementsAre(0));
    EXPECT_EQ(OpenNote()->suggestedName, "Scan");
}

TEST_F(NoteSessionTest, WorkThatWaitsForTheEditorIsDoneInTheOrderInWhichItCame)
{
    Start();
    bool released = false;
    // Occupies the editor until the flag is set, so that the work below has to wait.
    page->Commands().Run(Preparation::Alone, [&] { return WaitForAsync(&released); });
    ASSERT_TRUE(page->Commands().IsBusy());

    // Such as the files that the desktop hands over while a question is up: each comes at its own moment.
    std::vector<int> done;
    const auto record = [&done](int number) {
        // The number is copied into each piece of work, while the list is shared. It is recorded
        // at the start, and the delay after it would let a second piece slip in if they didn't
        // take turns.
        return [&done, number]() -> Task<> {
            done.push_back(number);
            return DelayAsync(10ms);
        };
    };
    page->Commands().RunWhenFree(record(1));
    // The pieces arrive at uneven moments, so the order has to come from the queue and not from
    // who happens to look first when the editor is free.
    QTest::qWait(50);
    page->Commands().RunWhenFree(record(2));
    page->Commands().RunWhenFree(record(3));
    QTest::qWait(70);
    released = true;
    EXPECT_TRUE(test::WaitUntil([&] { return done.size() == 3; }));
    EXPECT_THAT(done, ElementsAre(1, 2, 3));
}

TEST_F(NoteSessionTest, OpensAFileThatLiesAmongTheTemporaryOnes)
{
    Start();
    // Lies in the folder of the temporary note, whose files are cleared to make room. The picture
    // must survive this.
    const StorageFile scan = Picture().Copy(library.Root(), "Scan.png");
    test::ErrorCollector errors;
    page->OpenWith(scan);
    Settle();
    EXPECT_THAT(StrokesOnDisk("Untitled"), ElementsAre(0));
    EXPECT_TRUE(scan.Exists());

    // Even a page of the very note that has to make room.
    Write();
    page->Commands().Run(Command::Import);
    Click("Continue");
    // The picked page is itself about to be cleared away. The one stroke found afterwards shows
    // that its content was taken over first.
    test::Pick(library.Root().File("Untitled#01.png").Path());
    Settle();
    EXPECT_THAT(StrokesOnDisk("Untitled"), ElementsAre(1));
    EXPECT_THAT(errors.Messages(), IsEmpty());
}

TEST_F(NoteSessionTest, APageFromTheDesktopBringsItsPaperOrElseItsInkShowsOnTheLastOne)
{
    const NotePtr letter = test::Await(test::MakeNoteAsync(test::Scratch(), "Letter", {2, 3}));
    // The dark paper becomes the default, unlike the white paper of the letter.
    Settings::BackgroundColor.Set(QColor(24, 24, 24));
    Start();
    const auto inkOnDisk = [this] {
        // Saves first and then reads the colour of the first stroke from the file, so the result
        // is what is stored and not what is shown. The page must have at least one stroke.
        test::Await(page->Session().SaveAsync());
        const LoadedPage loaded = test::Await(PngLoader::LoadAsync(library.Root().File("Untitled#01.png")));
        return InkStream::ReadExpected(loaded.inkFile.ReadAll()).front()->attributes.color;
    };

    // The first page of a note carries the paper that its ink was written on.
    page->OpenWith(letter->files.GetFile(0));
    Settle();
    EXPECT_EQ(SettingsCurrent::Paper().backgroundColor, Qt::white);
    EXPECT_FALSE(Theme::IsDark());
    EXPECT_EQ(inkOnDisk(), Qt::black);

    // Any other page takes the last paper, and its black ink turns white on it, there and in its file.
    page->OpenWith(letter->files.GetFile(1));
    // The page opened before is now a temporary note, so replacing it has to be confirmed.
    Click("Continue");
    Settle();
    EXPECT_EQ(SettingsCurrent::Paper().backgroundColor, QColor(24, 24, 24));
    EXPECT_EQ(SheetAt(0).GetStrokeLayer().GetStrokes().front()->Attributes().color, Qt::white);
    // Without waiting for the timed save, so that the page list shows it so too.
    EXPECT_TRUE(test::WaitUntil([this] { return Sheets().IsUpToDate(); }, std::chrono::seconds(3)));
    EXPECT_EQ(inkOnDisk(), Qt::white);
}

} // namespace
} // namespace pavilune::editor
