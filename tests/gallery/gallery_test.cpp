/*
 * Clicks, types and touches its way through the gallery window and compares what the grid, the
 * project list, the selection bar and the library show afterwards. A test first adds notes to its
 * library, then loads that library and browses, which builds a new gallery as a visit by the user
 * would. Commands may go on after they are triggered, so a test answers their dialog, waits until
 * the gallery is no longer busy and only then looks. Positions are asked of the grid anew for each
 * click, because selecting and scrolling move the cells. Leaving the gallery is seen only as a
 * count of its GoBack signals.
 */
#include "actions/support/naming.h"
#include "data/last_note.h"
#include "data/note_data.h"
#include "data/support/test_library.h"
#include "gallery/controls/empty_state.h"
#include "gallery/controls/overflow_button.h"
#include "gallery/controls/project_list.h"
#include "gallery/controls/selection_toolbar.h"
#include "gallery/gallery.h"
#include "gallery/grid/note_grid.h"
#include "output/support/mail_box.h"
#include "output/support/pdf_file.h"
#include "platform/files/app_folders.h"
#include "platform/ui/theme.h"
#include "setting/settings.h"
#include "storage/support/pickers.h"
#include "support/test_support.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QThreadPool>
#include <QToolButton>

namespace pavilune::gallery {
namespace {

using testing::ElementsAre;
using testing::Pair;

class GalleryTest : public testing::Test {
protected:
    // Names each note after the last part of the folder and a number of three digits: 30 notes in
    // Work/Old are Old000 to Old029. The leading zeros keep the order of names the same as that of
    // numbers.
    void AddNotes(const QString& folder, int count) const
    {
        for (int number = 0; number < count; ++number)
            library.AddNote(QString("%1/%2%3").arg(folder, folder.section('/', -1)).arg(number, 3, 10, QChar('0')));
    }

    /// As the window does each time that the user browses.
    void Browse()
    {
        // The old gallery has to be gone before the next is built. Assigning alone would construct
        // the new one while the old one still lives.
        gallery.reset();
        gallery = std::make_unique<Gallery>();
        QObject::connect(gallery.get(), &Gallery::GoBack, [this] { ++returns; });
        gallery->OnNavigatedTo();
        // A fixed size, since the tests count on which rows fit into the view.
        gallery->resize(1000, 700);
        gallery->show();
        gallery->activateWindow();
        // A failure leaves only this method, and the test goes on after the call.
        ASSERT_TRUE(QTest::qWaitForWindowActive(gallery.get()));
    }

    void LoadAndBrowse()
    {
        library.Load();
        Browse();
    }

    // These look the widgets up at each call. A reference kept from before Browse would point into
    // the gallery that it has destroyed.
    NoteGrid& Grid() const { return *gallery->findChild<NoteGrid*>(); }
    ProjectList& Projects() const { return *gallery->findChild<ProjectList*>(); }
    QLineEdit& Filter() const { return *gallery->findChild<QLineEdit*>(); }
    QAction& Command(const char* tag) const { return *gallery->findChild<QAction*>(tag); }

    // Gives the places of a cell's parts in the grid's viewport as it is scrolled now, so the
    // result is stale after any scrolling. The name must match a note or folder in the grid
    // exactly, since at(0) needs a hit, and of equal names the first one counts.
    CellParts Parts(const QString& name) const
    {
        const QAbstractItemModel* model = Grid().model();
        const QModelIndex index = model->match(model->index(0, 0), Qt::DisplayRole, name, 1, Qt::MatchExactly).at(0);
        return ThumbnailSize::Current().Parts(Grid().visualRect(index));
    }

    QPoint InWindow(QPoint inGrid) const { return Grid().viewport()->mapTo(gallery.get(), inGrid); }

    // Sent to the window and not to the grid, so the click lands on whatever lies on top at that
    // point, as a real one would. Events that it has posted are handled before the method returns.
    void Click(const QRect& part, Qt::MouseButton button = Qt::LeftButton) const
    {
        QTest::mouseClick(gallery->windowHandle(), button, {}, InWindow(part.center()));
        QCoreApplication::processEvents();
    }

    // Rows count from 0 in the order of the list, whose last row is not a project but asks for a
    // new one.
    void ClickProject(int row) const
    {
        QTest::mouseClick(Projects().viewport(), Qt::LeftButton, {},
                          Projects().visualItemRect(Projects().item(row)).center());
    }

    void Press(Qt::Key key) const { QTest::keyClick(gallery->windowHandle(), key); }

    /// Empty while the bar is hidden.
    QString Counter() const
    {
        const QWidget* bar = gallery->findChild<SelectionToolbar*>();
        return bar->isVisible() ? bar->findChild<QLabel*>()->text() : QString();
    }

    QStringList InView() const
    {
        QStringList names;
        for (const NotePtr& note : Grid().NotesInView())
            names.append(note->name);
        return names;
    }

    // Call it after the dialog of a command has been answered, since a command that waits for its
    // answer may stay busy.
    void WaitForCommand() const
    {
        ASSERT_TRUE(test::WaitUntil([this] { return !gallery->findChild<Commands*>()->IsBusy(); }));
    }

    // Declared before the gallery, so that the gallery is destroyed first.
    test::TestLibrary library;
    std::unique_ptr<Gallery> gallery;
    // Counts over all galleries that a test opens, since Browse does not reset it.
    int returns = 0;
};

TEST_F(GalleryTest, ATapOpensANoteUnlessSomethingIsSelected)
{
    AddNotes("Work", 3);
    LoadAndBrowse();

    // A right click selects on the cover but does nothing on the name.
    Click(Parts("Work000").name, Qt::RightButton);
    EXPECT_EQ(Counter(), "");
    Click(Parts("Work000").cover, Qt::RightButton);
    // A left click on a cover would open the note, but with Work000 selected it selects as well.
    Click(Parts("Work001").cover);
    Click(Parts("Work002").check);
    EXPECT_EQ(Counter(), "3 selected");
    // A second click takes the note out of the selection again.
    Click(Parts("Work001").cover);
    EXPECT_EQ(Counter(), "2 selected");
    Command("Clear").trigger();
    EXPECT_EQ(Counter(), "");
    EXPECT_EQ(returns, 0);

    // With the selection cleared, the same click on the same cover opens the note and leaves the
    // gallery.
    Click(Parts("Work001").cover);
    EXPECT_EQ(returns, 1);
    EXPECT_EQ(test::Await(LastNote::GetAsync()), library.Get("Work/Work001"));
}

TEST_F(GalleryTest, TheSelectionToolbarLeavesTheGridWhereItIsButTheTappedNoteInView)
{
    AddNotes("Home", 20);
    AddNotes("Work", 2);
    LoadAndBrowse();
    gallery->resize(800, 600);
    const QWidget& bar = *gallery->findChild<SelectionToolbar*>();
    // The whole check mark must lie inside the viewport, so a row that is cut off there does not
    // count as shown.
    const auto isShown = [this](const char* name) { return Grid().viewport()->rect().contains(Parts(name).check); };
    // The grid cannot scroll far enough to bring the last group to the top, and the bar comes over its last row. That
    // row moves up no further than it must; a note still in view stays where it is.
    ClickProject(1);
    ASSERT_TRUE(isShown("Home018"));
    const QRect cover = Parts("Work000").cover;
    Click(Parts("Work000").check);
    EXPECT_EQ(Counter(), "1 selected");
    EXPECT_TRUE(isShown("Work000"));
    // The row goes up by the height of the bar exactly, and no further.
    EXPECT_EQ(Parts("Work000").cover, cover.translated(0, -bar.height()));
    // Measured with the bar already there. Selecting a second note that is in view must not move
    // anything.
    const QRect upper = Parts("Home018").cover;
    Click(Parts("Home018").check);
    EXPECT_EQ(Counter(), "2 selected");
    EXPECT_EQ(Parts("Home018").cover, upper);

    // The same for a note selected by key, after the bar has gone.
    Press(Qt::Key_Escape);
    // The selection is gone, but the keys that follow need the grid to have the focus.
    Grid().setFocus();
    // Goes to the last note, Work001, whose row the bar will come over.
    Press(Qt::Key_End);
    Press(Qt::Key_Space);
    EXPECT_EQ(Counter(), "1 selected");
    EXPECT_TRUE(isShown("Work001"));
}

TEST_F(GalleryTest, RefreshesAtTheEndKeepTheRowsAndTheProjectInView)
{
    AddNotes("Alpha", 20);
    AddNotes("Beta", 2);
    LoadAndBrowse();
    gallery->resize(800, 600);
    // The grid cannot bring Beta to the top, and shows the last row of Alpha above it.
    ClickProject(1);
    const QStringList shown = InView();
    // Makes sure of the case to be tested: the first row in view belongs to Alpha while the list
    // has Beta as its current project. A refresh that chose the project by the first note in view
    // would change it.
    ASSERT_EQ(shown.first().left(5), "Alpha");
    const QRect cover = Parts("Beta000").cover;
    // Compares the names in view, the exact place of one cover and the current project. The text
    // tells which step failed.
    const auto stays = [&](const char* what) {
        EXPECT_EQ(InView(), shown) << what;
        EXPECT_EQ(Parts("Beta000").cover, cover) << what;
        EXPECT_EQ(Projects().CurrentProject()->name, "Beta") << what;
    };
    Press(Qt::Key_F5);
    WaitForCommand();
    stays("F5");
    // Cloning adds a note and shows the selection bar, and clearing hides the bar again, so the
    // rows may differ from before. Only the clone being in view and the project are checked.
    Click(Parts("Beta001").check);
    Command("Clone").trigger();
    WaitForCommand();
    Command("Clear").trigger();
    EXPECT_TRUE(InView().contains("Beta001 (1)"));
    EXPECT_EQ(Projects().CurrentProject()->name, "Beta");

    // Scrolling still chooses the project of the first note in view.
    Grid().verticalScrollBar()->setValue(Grid().verticalScrollBar()->value() - 1);
    EXPECT_EQ(Projects().CurrentProject()->name, "Alpha");
}

TEST_F(GalleryTest, AFingerScrollsWithoutOpeningAndSelectsByHolding)
{
    AddNotes("Work", 40);
    LoadAndBrowse();
    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    // Each call makes a sequence that sends its event when it is destroyed, at the end of the
    // statement.
    const auto touch = [&] { return QTest::touchEvent(gallery->windowHandle(), screen.get()); };

    const QPoint held = InWindow(Parts("Work001").cover.center());
    touch().press(0, held);
    // The finger stays down without moving until the hold has selected the note.
    ASSERT_TRUE(test::WaitUntil([this] { return Counter() == "1 selected"; }));
    touch().release(0, held);
    // Lifting the finger must neither open the note nor take it out of the selection.
    EXPECT_EQ(Counter(), "1 selected");
    Press(Qt::Key_Escape);

    const QPoint from = InWindow(Parts("Work004").cover.center());
    touch().press(0, from);
    // Ten steps of 25 move the finger up by 250 in all. The grid need not follow the whole way:
    // more than 100 counts as scrolling.
    for (int step = 1; step <= 10; ++step)
        touch().move(0, from - QPoint(0, 25 * step));
    EXPECT_TRUE(test::WaitUntil([this] { return Grid().verticalScrollBar()->value() > 100; }));
    touch().release(0, from - QPoint(0, 250));
    // The drag began on a cover, yet it has neither selected nor opened that note.
    EXPECT_EQ(Counter(), "");
    EXPECT_EQ(returns, 0);
}

TEST_F(GalleryTest, TheKeysReachEveryGroupAndMergeInTheOrderOfSelection)
{
    library.AddNote("A/One", {"1"});
    library.AddNote("A/Two", {"2"});
    library.AddNote("B/Three", {"3"});
    LoadAndBrowse();

    // Down crosses from group A to Three in group B, where Space selects it. Left goes back over
    // the border to Two, and Return selects that one too, because a selection has begun.
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Space, Qt::Key_Left, Qt::Key_Return})
        Press(key);
    Command("Merge").trigger();
    test::AnswerName("All");
    WaitForCommand();
    // Three was selected first, so its page comes first and the merged note is put into its
    // project.
    EXPECT_THAT(library.Pages("B/All"), ElementsAre("3", "2"));
    EXPECT_EQ(Counter(), "");

    // Added to the library from outside the gallery, so the grid shows it only after a refresh.
    library.AddNote("A/Zero");
    Press(Qt::Key_F5);
    WaitForCommand();
    // Two and Three are gone, since merging has used them up.
    EXPECT_THAT(InView(), ElementsAre("One", "Zero", "All"));
    Press(Qt::Key_F11);
    EXPECT_TRUE(gallery->isFullScreen());
}

TEST_F(GalleryTest, TheProjectListAndTheGridFollowEachOther)
{
    AddNotes("Home", 20);
    library.Folder("Idle");
    AddNotes("Work", 20);
    LoadAndBrowse();

    ClickProject(2);
    EXPECT_EQ(InView().first(), "Work000");
    // Idle has no notes to scroll to: the list marks it, but the grid stays at Work.
    ClickProject(1);
    EXPECT_EQ(InView().first(), "Work000");
    EXPECT_EQ(Projects().CurrentProject()->name, "Idle");
    // Scrolling makes the list follow the notes again, which takes the mark from Idle.
    Grid().verticalScrollBar()->setValue(10);
    EXPECT_EQ(Projects().CurrentProject()->name, "Home");

    // The End key reaches the last row, which is no project, so the current one must stay.
    QTest::keyClick(&Projects(), Qt::Key_End);
    EXPECT_EQ(Projects().CurrentProject()->name, "Home");
    // Neither a new project, which has no notes to show, nor a renamed one that moves in the list takes the list away
    // from the notes in view, which a new note joins.
    ClickProject(3);
    test::AnswerName("Trips");
    WaitForCommand();
    EXPECT_EQ(Projects().CurrentProject()->name, "Home");
    // Trips has come in before Work, so row 3, which asked for a new project a moment ago, is now
    // Work.
    ClickProject(3);
    EXPECT_EQ(InView().first(), "Work000");
    Command("RenameProject").trigger();
    // The new name sorts before all others and moves the project from the end of the list to its
    // start.
    test::AnswerName("Abc");
    WaitForCommand();
    // Taken from a note in view and copied, since it is needed again after the gallery has been
    // left for the new note.
    const StorageFolder shown = Grid().NotesInView().front()->projectFolder;
    EXPECT_EQ(Projects().CurrentProject()->folder, shown);
    Command("NewNote").trigger();
    EXPECT_EQ(returns, 1);
    EXPECT_EQ(Settings::DefaultProjectPath(), shown.Path());
    EXPECT_TRUE(test::Await(LastNote::GetAsync())->IsTempNote());
}

TEST_F(GalleryTest, FoldersAndTheirScrollPositionsOutliveThePage)
{
    AddNotes("Home", 20);
    AddNotes("Work", 20);
    AddNotes("Work/Old", 30);
    LoadAndBrowse();
    ClickProject(1);
    // An odd distance, so that going back to the start of a row or a group would not pass for the
    // old position.
    Grid().verticalScrollBar()->setValue(Grid().verticalScrollBar()->value() + 77);
    const QRect folder = Parts("Old").cover;
    Click(folder);
    EXPECT_EQ(InView().first(), "Old000");
    // Inside a folder there is no project in view for these commands to work on.
    for (const char* tag : {"NewProject", "RenameProject", "DeleteProject"})
        EXPECT_FALSE(Command(tag).isEnabled()) << tag;

    Grid().verticalScrollBar()->setValue(920);
    // The fourth note in view, far from the top, so its place tells whether the scroll position
    // came back.
    const QString name = InView().at(3);
    const QRect note = Parts(name).cover;
    Click(note);
    ASSERT_EQ(returns, 1);
    // A new gallery opens in the same folder at the same position, so neither may be kept in the
    // page alone.
    Browse();
    EXPECT_EQ(Parts(name).cover, note);

    gallery->findChild<QToolButton*>("Back")->click();
    ASSERT_TRUE(test::WaitUntil([this] { return InView().contains("Old"); }));
    // The position among the projects has outlived the first gallery too, although this one has
    // never shown them before.
    EXPECT_EQ(Parts("Old").cover, folder);
    EXPECT_EQ(returns, 1);
    // At the level of the projects, with nothing selected, Escape leaves the gallery. Back from
    // the folder did not.
    Press(Qt::Key_Escape);
    EXPECT_EQ(returns, 2);
    // Escape opens nothing, so the last note is still the one clicked in the folder.
    EXPECT_EQ(Settings::NoteName(), name);
}

TEST_F(GalleryTest, TheFilterHoldsThroughCommandsAndEndsWithThePage)
{
    for (const char* path : {"Work/Plan", "Work/Memo", "Work/Old/Old plan", "Home/Shopping"})
        library.AddNote(path);
    LoadAndBrowse();

    // Capitals do not matter, and the search goes into folders: Old plan lies in Work/Old.
    Filter().setText("PLAN");
    EXPECT_FALSE(Projects().isVisible());
    Command("Refresh").trigger();
    WaitForCommand();
    EXPECT_THAT(InView(), ElementsAre("Old plan", "Plan"));
    // Selects a note that the next filter hides, to see below that the new page starts without it
    // selected.
    Click(Parts("Plan").check);
    Filter().setText("nothing");
    EXPECT_TRUE(gallery->findChild<EmptyState*>()->isVisible());

    Browse();
    // Without the filter, the projects come in order, and within Work the folder Old stands before
    // the notes.
    EXPECT_THAT(InView(), ElementsAre("Shopping", "Old", "Memo", "Plan"));
    EXPECT_FALSE(library.Get("Work/Plan")->selected);
}

TEST_F(GalleryTest, TheLastNoteFollowsRenamingAndDeletingWhichAsksFirst)
{
    library.AddNote("Work/Plan", 2);
    LoadAndBrowse();
    LastNote::Set(library.Get("Work/Plan"));

    Click(Parts("Plan").check);
    // Both parts of the path change, from Work/Plan by way of Work/Agenda to Office/Agenda, and
    // the last note must follow each time.
    for (const auto& [tag, name] : {std::pair{"Rename", "Agenda"}, {"RenameProject", "Office"}}) {
        Command(tag).trigger();
        test::AnswerName(name);
        WaitForCommand();
    }
    EXPECT_EQ(test::Await(LastNote::GetAsync()), library.Get("Office/Agenda"));

    // Enter and Escape give the harmless answer.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        Command("Delete").trigger();
        QTest::keyClick(&test::WaitForDialog(), key);
        // The selection outlives a refusal, which is why Delete can be triggered again without
        // another click.
        WaitForCommand();
        EXPECT_EQ(library.Pages("Office/Agenda").size(), 2);
    }
    // Cancelling leaves both pages, and only the button named Delete removes them.
    for (const auto& [answer, pagesLeft] : {std::pair{"Cancel", 2}, {"Delete", 0}}) {
        Command("Delete").trigger();
        test::AnswerDialog(answer);
        WaitForCommand();
        EXPECT_EQ(library.Pages("Office/Agenda").size(), pagesLeft);
    }
    EXPECT_EQ(Counter(), "");
    // With the last note deleted, the setting falls back to the default name and does not keep one
    // that is gone.
    EXPECT_EQ(Settings::NoteName(), Note::DefaultName);
}

TEST_F(GalleryTest, DeletingTheFolderThatIsShownLeadsBackToTheProjects)
{
    library.AddNote("Work/Old/Draft");
    LoadAndBrowse();
    Click(Parts("Old").cover);
    // The filter looks beyond the open folder and finds Old by the name of its project. That is
    // how the folder being shown can itself be selected and deleted.
    Filter().setText("Work");
    Click(Parts("Old").check);
    Command("Delete").trigger();
    test::AnswerDialog("Delete");
    WaitForCommand();
    // Ending the filter must not lead back into the deleted folder.
    EXPECT_EQ(Projects().CurrentProject()->name, "Work");
}

TEST_F(GalleryTest, EveryPageOfTheSelectionGoesOutButNoFolder)
{
    library.AddNote("Work/Plan", 2);
    library.AddNote("Work/Memo", 3);
    library.AddNote("Work/Old/Draft");
    LoadAndBrowse();
    // The folder is selected between the two notes, so it would show in the middle if it were not
    // left out.
    for (const char* name : {"Plan", "Old", "Memo"})
        Click(Parts(name).check);

    const test::MailBox mailBox;
    Command("Email").trigger();
    const test::Mail mail = mailBox.Take();
    EXPECT_EQ(mail.subject.trimmed(), "Plan; Memo;");
    // Two pages of Plan and three of Memo. The one in the folder would make it six.
    EXPECT_EQ(mail.attachments.size(), 5);

    const QString target = test::Scratch().File("Work.pdf").Path();
    Command("ExportToPDF").trigger();
    test::Pick(target);
    test::WaitForDialog().Finish(Dialog::Result::Secondary);
    WaitForCommand();
    // The PDF does not follow the order of selection: Memo comes first with pages 1 to 3, so Plan
    // starts at 4.
    EXPECT_THAT(test::PdfFile(target).Bookmarks(), ElementsAre(Pair("Memo", 1), Pair("Plan", 4)));
}

TEST_F(GalleryTest, AnEmptyLibraryLeadsToItsFirstProject)
{
    // Browsing comes before loading here. Until the library is loaded, the gallery cannot know
    // that it is empty and must not say so.
    Browse();
    const QWidget* empty = gallery->findChild<EmptyState*>();
    EXPECT_FALSE(empty->isVisible());
    library.Load();
    ASSERT_TRUE(empty->isVisible());
    for (const char* tag : {"NewNote", "NewFolder", "RenameProject", "DeleteProject", "ExportToPDF"})
        EXPECT_FALSE(Command(tag).isEnabled()) << tag;

    empty->findChild<QPushButton*>()->click();
    test::AnswerName("Work");
    WaitForCommand();
    // The same button now has another task: with a project there, it starts a note and leaves the
    // gallery.
    empty->findChild<QPushButton*>()->click();
    EXPECT_EQ(returns, 1);
}

TEST_F(GalleryTest, MakesCoversOnlyForTheNotesInViewAtEachSize)
{
    AddNotes("Work", 200);
    LoadAndBrowse();
    // Holds the number of notes in view at the size before, 0 at first, so that each smaller size
    // must show more of them.
    qsizetype before = 0;
    for (const char* size : {"Large", "Medium", "Small"}) {
        // The grid shows large covers before a size has been chosen.
        EXPECT_EQ(Command(size).isChecked(), QString(size) == "Large") << size;
        Command(size).trigger();
        EXPECT_TRUE(Command(size).isChecked()) << size;
        EXPECT_EQ(Settings::ThumbnailSize(), size);
        const NoteList notes = Grid().NotesInView();
        EXPECT_GT(std::ssize(notes), std::exchange(before, std::ssize(notes)));

        const StorageFolder cache = AppFolders::Cache().CreateFolder("thumbnails");
        // Waits for at least as many files as notes in view. More than that would pass here and is
        // caught below.
        ASSERT_TRUE(test::WaitUntil([&] { return cache.GetFiles().size() >= notes.size(); }));
        // Lets work still queued finish, so that covers made for notes out of view would be
        // counted too.
        QThreadPool::globalInstance()->waitForDone();
        // The number of notes in view now, not the sum over the sizes tried so far.
        EXPECT_EQ(cache.GetFiles().size(), notes.size());
    }
}

TEST_F(GalleryTest, TheMenuOpensFromTheKeysAndMarksTheSizeShownInBothThemes)
{
    AddNotes("Work", 3);
    library.Load();
    // Sets the light theme again even if an ASSERT ends the test early, so the tests that follow
    // do not start in the dark one.
    const QScopeGuard light([] { Theme::SetDark(false); });
    // The dark round changes the size to Medium, and the light round, in a new gallery, must show
    // that choice marked.
    for (const bool dark : {true, false}) {
        Theme::SetDark(dark);
        Browse();
        auto* more = gallery->findChild<OverflowButton*>();
        const QMenu* menu = more->findChild<QMenu*>();
        const auto open = [&] {
            more->setFocus();
            Press(Qt::Key_Space);
            return test::WaitUntil([&] { return menu->isVisible(); });
        };
        ASSERT_TRUE(open());
        // Opened by key, the menu has to start on its first command, or the arrow keys would have
        // nothing to move from.
        EXPECT_EQ(menu->activeAction(), &Command("NewNote")) << dark;
        EXPECT_TRUE(Command(dark ? "Large" : "Medium").isChecked()) << dark;

        Press(Qt::Key_Escape);
        ASSERT_TRUE(test::WaitUntil([&] { return !menu->isVisible(); }));
        // The focus returns to the button, so Space can open the menu again.
        EXPECT_TRUE(more->hasFocus());
        if (dark) {
            ASSERT_TRUE(open());
            // Stops after ten steps at most, so a menu that never reaches Medium fails the test
            // and does not hang it.
            for (int step = 0; step < 10 && menu->activeAction() != &Command("Medium"); ++step)
                Press(Qt::Key_Down);
            Press(Qt::Key_Return);
            EXPECT_EQ(Settings::ThumbnailSize(), "Medium");
        }
    }
}

} // namespace
} // namespace pavilune::gallery
