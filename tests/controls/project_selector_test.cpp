/*
 * Drives the project tree, and the selector that contains it, with simulated clicks and keys. Each
 * test creates its folders first, and Load then makes them known to the controls. The tree test
 * loads before it builds its control, while the selector test loads afterwards, to see the control
 * wait. Signal spies count what the keys set off.
 */
#include "controls/message_control.h"
#include "controls/project_selector.h"
#include "controls/project_tree_control.h"
#include "data/support/test_library.h"
#include "support/test_support.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

namespace pavilune {
namespace {

void Click(ProjectTreeControl& tree, const QString& text)
{
    // `at(0)` needs an item with exactly this text, at any depth. The item must also be visible,
    // since one under a closed parent has an empty rectangle and nowhere to click.
    const QTreeWidgetItem* item = tree.findItems(text, Qt::MatchRecursive).at(0);
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(item).center());
}

TEST(ProjectTreeControl, RevealsANestedFolderAndFallsBackToTheFirst)
{
    const test::TestLibrary library;
    library.Folder("Home");
    const StorageFolder nested = library.Folder("Work/2021/May");
    library.Load();
    ProjectTreeControl tree;
    tree.LoadTree();

    tree.Select(nested);
    tree.show();
    EXPECT_EQ(tree.SelectedProject()->folder.Path(), nested.Path());
    // The rectangle would be empty if "Work" or "2021" were still closed.
    EXPECT_FALSE(tree.visualItemRect(tree.currentItem()).isEmpty());
    // Neither an empty folder nor the library's root is a project. The nested one is selected
    // again each time, so that the fallback to "Home" is a real change.
    for (const StorageFolder& unknown : {StorageFolder(), library.Root()}) {
        tree.Select(nested);
        tree.Select(unknown);
        EXPECT_EQ(tree.SelectedProject()->name, "Home");
    }

    // Created after the selections above, so the spies count only what the keys do.
    const QSignalSpy picked(&tree, &ProjectTreeControl::ItemClick);
    const QSignalSpy asked(&tree, &ProjectTreeControl::NewClick);
    QTest::keyClick(&tree, Qt::Key_Down);
    // Down lands on a project, which counts as picking it. End lands on the last row, the one for
    // a new project: reaching it neither picks nor asks, and only Return does.
    QTest::keyClick(&tree, Qt::Key_End);
    EXPECT_EQ(picked.size(), 1);
    EXPECT_EQ(asked.size(), 0);
    QTest::keyClick(&tree, Qt::Key_Return);
    EXPECT_EQ(asked.size(), 1);
}

TEST(ProjectSelector, WaitsForTheLibraryAndTakesOnlyAValidNewName)
{
    const test::TestLibrary library;
    library.Folder("Home");
    ProjectSelector selector;
    // The note's folder is known before the library is loaded. The selector stays invalid until
    // then, and afterwards has "Work" selected without a click.
    selector.SetNote(Note("Plan", library.Folder("Work")));
    selector.show();
    EXPECT_FALSE(selector.IsValid());
    library.Load();
    ASSERT_TRUE(test::WaitUntil([&] { return selector.IsValid(); }));
    EXPECT_EQ(selector.GetProject()->name, "Work");

    auto& tree = *selector.findChild<ProjectTreeControl*>();
    Click(tree, "Home");
    EXPECT_EQ(selector.GetProject()->name, "Home");

    Click(tree, "New project");
    auto* box = selector.findChild<QLineEdit*>();
    // The click must move the focus to the name box, so that the user can type at once.
    ASSERT_EQ(selector.focusWidget(), box);
    const QSignalSpy entered(&selector, &ProjectSelector::OnEnter);
    // Spaces alone are no name yet, like the empty box, and those round a name are no part of it.
    for (const auto& [name, valid, message] : {std::tuple{"", false, false},
                                               {"  ", false, false},
                                               {"a#b", false, true},
                                               {"..", false, true},
                                               {" Trips ", true, false}}) {
        box->setText(name);
        QTest::keyClick(box, Qt::Key_Return);
        // The spy is never cleared, so the one valid name has to stay last in the list.
        EXPECT_EQ(entered.size(), valid ? 1 : 0) << name;
        EXPECT_EQ(selector.findChild<MessageControl*>()->HasMessage(), message) << name;
    }
    // The spaces round the name are gone, and the project has its folder on disk.
    EXPECT_EQ(selector.GetProject()->name, "Trips");
    EXPECT_TRUE(library.Root().Folder("Trips").Exists());
}

} // namespace
} // namespace pavilune
