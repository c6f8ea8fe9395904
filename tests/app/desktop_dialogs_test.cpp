/*
 * Checks on a real desktop that the folder and file pickers open as windows with the expected
 * titles. The program runs as a process of its own, and the test reaches it only through xdotool
 * and wmctrl: it presses a shortcut, finds the picker by title, closes it and waits until it has
 * gone.
 */
#include "app/support/desktop.h"
#include "platform/error.h"
#include "support/test_support.h"

#include <QScopeGuard>

namespace pavilune {
namespace {

/// Waits for a window of this title on the desktop, and gives its id.
QString WaitForWindow(const test::Desktop& desktop, test::Process& program, const QString& title)
{
    QString window;
    test::Expect("the picker", [&] {
        // Ends the wait with a clear reason, where a crashed program would otherwise look like a
        // picker that is slow to open.
        if (!program.IsRunning())
            throw Error("The program has ended.");
        // The anchors demand the whole title, so a window that merely contains these words is not
        // taken.
        window = desktop.Run("xdotool", {"search", "--onlyvisible", "--name", '^' + title + '$'}).trimmed();
        return !window.isEmpty();
    });
    return window;
}

TEST(Program, OpensEachPickerInTheDesktopsOwnDialog)
{
    // Set before the program starts, because a process receives its environment at its start. The
    // guard removes it again for later tests, even when this one throws.
    qputenv("QT_QPA_PLATFORMTHEME", "gtk3");
    const auto restore = qScopeGuard([] { qunsetenv("QT_QPA_PLATFORMTHEME"); });
    const test::Desktop desktop;
    const auto program = desktop.Start();
    const QString editor = desktop.WindowOf(*program, "Untitled");
    const std::pair<const char*, const char*> pickers[]{{"ctrl+shift+e", "Choose a folder"},
                                                        {"ctrl+shift+i", "Choose a picture or a PDF file"}};
    for (const auto& [keys, title] : pickers) {
        desktop.Run("xdotool", {"windowactivate", "--sync", editor, "key", keys});
        const QString picker = WaitForWindow(desktop, *program, title);
        desktop.Run("wmctrl", {"-ic", picker});
        test::Expect("the picker to close", [&] {
            return desktop.Run("xdotool", {"search", "--onlyvisible", "--name", QString("^%1$").arg(title)})
                .trimmed()
                .isEmpty();
        });
    }
    // Cancelling both pickers must not have ended the program.
    EXPECT_TRUE(program->IsRunning());
}

} // namespace
} // namespace pavilune
