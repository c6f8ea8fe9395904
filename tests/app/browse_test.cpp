/*
 * Follows the way from the editor to the gallery and back in a real main window, with a library of
 * two notes. The browse command brings up the gallery, keys choose a note in its grid, and the
 * same editor page returns and loads it. Loading goes on after the page has changed, so the test
 * waits for the editor to be idle before each command and before it looks at the note.
 */
#include "app/main_page.h"
#include "data/support/test_library.h"
#include "editor/editor.h"
#include "editor/support/skip_guide.h"
#include "gallery/gallery.h"
#include "gallery/grid/note_grid.h"
#include "setting/settings.h"
#include "support/test_support.h"

#include <QPointer>
#include <QTest>

namespace pavilune {
namespace {

TEST(Browsing, TheEditorOpensTheNoteThatIsChosenInTheGallery)
{
    const test::TestLibrary library;
    library.AddNote("Work/Memo", 1);
    library.AddNote("Work/Plan", 3);
    Settings::FullScreen.Set(false);
    test::SkipGuide();
    MainPage window;
    test::Await(window.StartAsync({}));
    auto* editor = qobject_cast<editor::Editor*>(window.CurrentPage());
    const auto isIdle = [editor] { return !editor->Commands().IsBusy(); };

    // The last note first and then the first one, so the second round has to replace the note that
    // the first one opened.
    for (const auto& [key, name] : {std::pair{Qt::Key_End, "Plan"}, {Qt::Key_Home, "Memo"}}) {
        ASSERT_TRUE(test::WaitUntil(isIdle));
        editor->Commands().Run(editor::Command::Browse);
        // Turns null when the gallery is deleted, which the wait below uses as the sign that it
        // has gone.
        QPointer<gallery::NoteGrid> grid;
        ASSERT_TRUE(test::WaitUntil([&] {
            grid = window.CurrentPage()->findChild<gallery::NoteGrid*>();
            return grid && !grid->IsEmpty();
        }));
        // Home and End reach their note from anywhere, so the step to the right doesn't change the
        // choice.
        for (const Qt::Key press : {Qt::Key_Right, key, Qt::Key_Return})
            QTest::keyClick(grid, press);

        // The editor is back in front at once, before the note is loaded.
        EXPECT_EQ(window.CurrentPage(), editor);
        ASSERT_TRUE(test::WaitUntil([&] { return !grid && isIdle(); }));
        EXPECT_EQ(editor->Session().CurrentNote()->name, name);
    }
}

} // namespace
} // namespace pavilune
