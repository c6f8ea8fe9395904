/*
 * Drives the note and project commands against a small library on disk and checks the files, the
 * project tree and the groups afterwards. A command that asks something is started first and kept
 * as a running task; the test then answers its dialog and only then awaits the task. Awaiting
 * before the answer would leave nobody to give it. Commands that need no answer are awaited
 * directly, which also shows that they don't ask.
 */
#include "actions/actions.h"
#include "actions/dialogs/name_dialogs.h"
#include "actions/support/naming.h"
#include "controls/message_control.h"
#include "controls/project_tree_control.h"
#include "data/group_data.h"
#include "data/note_data.h"
#include "data/project_tree.h"
#include "data/support/test_library.h"
#include "platform/error.h"
#include "services/progress.h"
#include "support/test_support.h"

#include <QPushButton>

namespace pavilune {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Each test gets a library of its own with two projects. Both have a note named Plan, and Work
// also has a folder, Old, with a note inside.
class ActionsTest : public testing::Test {
protected:
    ActionsTest()
    {
        library.AddNote("Work/Plan", {"p1", "p2"});
        library.AddNote("Work/Memo", {"m1"});
        library.AddNote("Work/List", {"l1"});
        library.AddNote("Work/Old/Draft", {"d1"});
        library.AddNote("Home/Plan", {"h1"});
        // Loaded after the notes are added; a test that adds more on disk and then looks it up
        // loads again.
        library.Load();
    }

    Project ProjectNamed(const QString& name) const { return {name, library.Root().Folder(name)}; }
    // Asks the tree and not the disk, so it shows whether a command kept the tree up to date.
    bool IsInTree(const QString& path) const { return ProjectTree::FindNode(library.Root().Path() + '/' + path); }

    test::TestLibrary library;
};

TEST_F(ActionsTest, NameDialogsOfferOkOnlyForAUsableName)
{
    RenameNoteDialog rename(library.Get("Work/Plan"));
    RenameProjectDialog newProject;
    RenameProjectDialog renameProject("Work");
    NoteMergeDialog merge({library.Get("Work/Plan"), library.Get("Work/Memo")});
    const auto ok = [](const Dialog& dialog) { return dialog.Button(Dialog::Result::Primary)->isEnabled(); };
    // Before anything is typed only the merge can be confirmed. The merge test below relies on
    // this when it presses OK at once.
    EXPECT_THAT((std::array{ok(rename), ok(newProject), ok(renameProject), ok(merge)}),
                ElementsAre(false, false, false, true));

    // Rows share the four dialogs by reference, and each row replaces the text of the one before.
    // Case does not tell names apart, so "MEMO" is taken. "Draft" is free because the note of that
    // name lies in Old and not beside Plan. A merge may take the name of one of its own notes, but
    // only as that note spells it. Empty and unchanged names are refused without a message.
    const struct {
        Dialog& dialog;
        QString name;
        bool ok;
        QString message;
    } cases[]{
        {rename, "a#1", false, "can't be used"},
        {rename, "a/b", false, "can't be used"},
        {rename, "MEMO", false, "taken"},
        {rename, "Old", false, "taken"},
        {rename, "Plan", false, ""},
        {rename, "Draft", true, ""},
        {rename, "", false, ""},
        {rename, " Draft ", true, ""},
        {rename, "  ", false, ""},
        {rename, QString(248, 'a'), false, "at least 28 of its letters"},
        {newProject, "Home", false, "taken"},
        {newProject, "Trips", true, ""},
        {newProject, "   ", false, ""},
        {renameProject, "Home", false, "taken"},
        {renameProject, "Work", false, ""},
        {merge, "Memo", true, ""},
        {merge, "memo", false, "taken"},
        {merge, "List", false, "taken"},
        {merge, "", false, ""},
    };
    for (const auto& [dialog, name, usable, message] : cases) {
        SCOPED_TRACE(dialog.Title().toStdString() + ": " + name.toStdString());
        dialog.findChild<QLineEdit*>()->setText(name);
        const auto* line = dialog.findChild<MessageControl*>();
        EXPECT_EQ(ok(dialog), usable);
        // Checked separately because every text contains the empty string, so the line below
        // proves nothing for an empty message.
        EXPECT_EQ(line->HasMessage(), !message.isEmpty());
        EXPECT_TRUE(line->text().contains(message));
    }
}

TEST_F(ActionsTest, ACancelledDialogChangesNothing)
{
    const NoteList notes{library.Get("Work/Plan"), library.Get("Work/Memo")};
    // Functions and not tasks, so that each command starts, and opens its dialog, only when its
    // turn comes.
    const std::function<Task<>()> commands[]{[&] { return Actions::RenameAsync(notes[0]); },
                                             [&] { return Actions::MergeAsync(notes); },
                                             [&] { return Actions::NewFolderAsync(ProjectNamed("Work")); },
                                             [&] { return Actions::RenameProjectAsync(ProjectNamed("Work")); }};
    for (const auto& command : commands) {
        auto running = command();
        // A new name is typed before the cancel, so a command that ignored the cancel would have
        // something to carry out.
        test::WaitForDialog().findChild<QLineEdit*>()->setText("Other");
        test::AnswerDialog("Cancel");
        test::Await(std::move(running));
    }
    EXPECT_THAT(library.Pages("Work/Plan"), ElementsAre("p1", "p2"));
    EXPECT_FALSE(library.Root().Folder("Work").Folder("Other").Exists());
}

TEST_F(ActionsTest, MergesInTheOrderGivenAndNeverASingleNote)
{
    // Nothing answers a dialog here, so a single note has to end the command without one.
    test::Await(Actions::MergeAsync({library.Get("Work/Plan")}));

    // List comes before Memo here, the reverse of the order in which they were added, so the pages
    // show whose order counts.
    auto merging = Actions::MergeAsync({library.Get("Work/Plan"), library.Get("Work/List"), library.Get("Work/Memo")});
    test::AnswerDialog("OK");
    test::Await(std::move(merging));
    EXPECT_THAT(library.Pages("Work/Plan"), ElementsAre("p1", "p2", "l1", "m1"));
    EXPECT_TRUE(library.Pages("Work/Memo").isEmpty());
}

TEST_F(ActionsTest, MovesBesideANoteOfTheSameNameAndUnselects)
{
    // One note and one folder, since both kinds can be moved together.
    const NoteList notes{library.Get("Work/Plan"), library.Get("Work/Old")};
    notes[0]->selected = true;
    auto moving = Actions::MoveAsync(notes);
    auto* tree = test::WaitForDialog().findChild<ProjectTreeControl*>();
    EXPECT_EQ(tree->SelectedProject()->name, "Work");
    // The tree opens on the project that the notes come from, and one step up from Work is Home.
    QTest::keyClick(tree, Qt::Key_Up);
    QTest::keyClick(tree, Qt::Key_Return);
    test::Await(std::move(moving));

    EXPECT_THAT(library.Pages("Home/Plan"), ElementsAre("h1"));
    EXPECT_THAT(library.Pages("Home/Plan (1)"), ElementsAre("p1", "p2"));
    EXPECT_FALSE(notes[0]->selected);
    EXPECT_TRUE(IsInTree("Home/Old"));
    // Home's own Plan, the moved Plan (1) and the folder Old.
    EXPECT_EQ(GroupData::FindGroupByKey("Home")->notes.size(), 3);
}

TEST_F(ActionsTest, AFailedMoveStopsThereAndClosesTheProgress)
{
    library.Folder("Work/Box");
    library.Load();
    // The target, Old, is itself second in the list. Box moves into it first, moving Old into
    // itself then throws, and Memo is never reached.
    auto moving = Actions::MoveAsync({library.Get("Work/Box"), library.Get("Work/Old"), library.Get("Work/Memo")});
    test::WaitForDialog().findChild<ProjectTreeControl*>()->Select(library.Folder("Work/Old"));
    test::AnswerDialog("OK");
    EXPECT_THROW(test::Await(std::move(moving)), Error);
    EXPECT_FALSE(Progress::IsOpen());
    EXPECT_TRUE(IsInTree("Work/Old/Box"));
    EXPECT_THAT(library.Pages("Work/Memo"), ElementsAre("m1"));
}

TEST_F(ActionsTest, TheTreeFollowsFoldersThatAreMadeClonedAndDeleted)
{
    auto making = Actions::NewFolderAsync(ProjectNamed("Work"));
    test::AnswerName("Box");
    test::Await(std::move(making));
    EXPECT_TRUE(IsInTree("Work/Box"));
    // The new folder stands at the front of the group, before the notes.
    EXPECT_EQ(GroupData::FindGroupByKey("Work")->notes.front()->name, "Box");

    test::Await(Actions::CloneAsync({library.Get("Work/Old")}));
    EXPECT_TRUE(IsInTree("Work/Old (1)"));

    // Draft lies inside Old, so the list names it twice over: once by itself and once through its
    // folder. The command has to cope with that.
    test::Await(
        Actions::DeleteAsync({library.Get("Work/Old"), library.Get("Work/Old/Draft"), library.Get("Work/Memo")}));
    EXPECT_FALSE(IsInTree("Work/Old"));
    EXPECT_TRUE(library.Pages("Work/Memo").isEmpty());
    // The clone has its own copy of the note, which the deletion of the original leaves alone.
    EXPECT_THAT(library.Pages("Work/Old (1)/Draft"), ElementsAre("d1"));
}

TEST_F(ActionsTest, AProjectWithNotesGoesOnlyOnContinue)
{
    // Both Enter and Escape keep the project, so an absent-minded key press deletes nothing.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        auto deleting = Actions::DeleteProjectAsync(ProjectNamed("Work"));
        QTest::keyClick(&test::WaitForDialog(), key);
        test::Await(std::move(deleting));
        EXPECT_TRUE(ProjectNamed("Work").folder.Exists());
    }
    auto deleting = Actions::DeleteProjectAsync(ProjectNamed("Work"));
    // The spaces around the count keep 14 or 40 from passing as 4.
    EXPECT_THAT(test::AnswerDialog("Continue"), testing::AllOf(HasSubstr(" \"Work\" "), HasSubstr(" 4 ")));
    test::Await(std::move(deleting));
    EXPECT_FALSE(ProjectNamed("Work").folder.Exists());
    EXPECT_FALSE(IsInTree("Work"));

    // A project without notes goes at once: no dialog is answered here.
    test::Await(Actions::DeleteProjectAsync({"Empty", library.Folder("Empty")}));
    EXPECT_FALSE(ProjectNamed("Empty").folder.Exists());
}

} // namespace
} // namespace pavilune
