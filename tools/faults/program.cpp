/*
 * Runs the application inside this process and lets a script drive its widgets from within the
 * event loop. Run posts the script as the loop's first task, and the script's waits go through
 * Expect, which keeps the loop turning and throws Error when patience ends. That error unwinds to
 * Run and becomes a failing exit status. Preset has to come before Run, since it stores what the
 * start will read.
 */
#include "faults/program.h"

#include "app/app.h"
#include "app/main_page.h"
#include "data/library_events.h"
#include "editor/editor.h"
#include "editor/help/help_overlay_settings.h"
#include "editor/sheet_manager/sheet_list.h"
#include "editor/sheet_manager/sheet_manager.h"
#include "faults/library.h"
#include "gallery/gallery.h"
#include "platform/error.h"
#include "platform/support/handwriting.h"
#include "platform/ui/dialog.h"
#include "services/dictionary.h"
#include "services/progress.h"
#include "setting/settings.h"
#include "sheet/sheet.h"
#include "sheet/sheet_cacher.h"
#include "support/test_support.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <iostream>

namespace pavilune::faults::Program {
namespace {

/// Generous, for a sanitized build on a busy machine.
constexpr std::chrono::minutes Patience{3};

MainPage* FindWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<MainPage*>(widget))
            return window;
    }
    return nullptr;
}

QLineEdit* NameField()
{
    // Null without an overlay or while its focus is not on a line edit, so EnterName can use this
    // function itself as its condition.
    return Overlay::Top() ? qobject_cast<QLineEdit*>(Overlay::Top()->focusWidget()) : nullptr;
}

} // namespace

void Preset(const QString& path)
{
    // "Work/Plan" gives the project folder "Work" under the library root and the note name "Plan".
    const StorageFile note(Library::Root().Path() + '/' + path);
    Settings::ProjectPath.Set(note.Parent().Path());
    Settings::NoteName.Set(note.Name());
    Settings::DefaultProjectPath.Set(Library::Root().Folder("Work").Path());
    help::HelpOverlaySettings::MarkSeen();
    help::HelpOverlaySettings::SkipSetSaveLocation.Set(true);
    SettingsBase::Flush();
}

int Run(const std::function<void()>& script)
{
    App app;
    bool libraryRead = false;
    QObject::connect(LibraryEvents::Instance(), &LibraryEvents::DataLoaded, &app, [&] { libraryRead = true; });
    QTimer::singleShot(0, &app, [&] {
        try {
            // A message ends the wait at once instead of after three minutes. The library is
            // tested before Window(), which keeps for good whatever its first call finds.
            Expect("the start", [&] { return Message() || (libraryRead && Window().CurrentPage() && !IsBusy()); });
            if (Message())
                throw Error("The program starts with a message: " + Message()->Text());
            // Nothing ends the event loop when the script returns, so the script itself has to
            // bring the program to its close.
            script();
        } catch (const std::exception& failure) {
            // Caught here because an exception must not travel through Qt's event loop.
            std::cout << "FINDING: " << failure.what() << '\n';
            QCoreApplication::exit(EXIT_FAILURE);
        }
    });
    return app.Run({});
}

MainPage& Window()
{
    static MainPage* const window = FindWindow();
    return *window;
}

editor::Editor& Editor()
{
    static auto* const editor = Window().findChild<editor::Editor*>();
    return *editor;
}

gallery::Gallery* Gallery()
{
    return qobject_cast<gallery::Gallery*>(Window().CurrentPage());
}

bool IsBusy()
{
    // The gallery's commands are asked only while it is the current page.
    return Progress::IsOpen() || Editor().Commands().IsBusy() ||
           (Gallery() && Gallery()->findChild<gallery::Commands*>()->IsBusy());
}

Dialog* Message()
{
    // A dialog counts if it has no title and its primary button reads "Close". Later matches
    // replace earlier ones, so the last in the list wins.
    Dialog* front = nullptr;
    for (Overlay* overlay : Overlay::Opened()) {
        auto* dialog = qobject_cast<Dialog*>(overlay);
        const QPushButton* button = dialog ? dialog->Button(Dialog::Result::Primary) : nullptr;
        if (button && button->text() == Dictionary::GetString("Close") && dialog->Title().isEmpty())
            front = dialog;
    }
    return front;
}

void Expect(const char* what, const std::function<bool()>& condition)
{
    if (!test::WaitUntil(condition, Patience))
        throw Error(QString("Waited in vain for %1. %2").arg(what, Message() ? Message()->Text() : QString()));
}

void Settle()
{
    Expect("the end of a command", [] { return !IsBusy(); });
}

void Write(int page, int strokes)
{
    Sheet* sheet = Editor().Sheets().GetSheetList().Get(page);
    test::Await(SheetCacher::RestoreAsync(sheet));
    // Comes after the awaited restore, so the strokes go to a sheet that has its content back.
    sheet->GetStrokeLayer().Drawing().AddToLayer(test::Handwriting(strokes));
}

void EnterName(const QString& name)
{
    Expect("the question for a name", NameField);
    // Typing then replaces a proposed name: "New" over "Old" gives "New", not "OldNew".
    NameField()->selectAll();
    QTest::keyClicks(NameField(), name);
}

void Confirm()
{
    // Needs the field from EnterName to have the focus still.
    QTest::keyPress(NameField(), Qt::Key_Return);
}

} // namespace pavilune::faults::Program
