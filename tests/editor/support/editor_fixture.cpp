/*
 * Puts a whole editor window on screen for each test, drives it with commands, keys, clicks and
 * pen strokes, and reads the saved result back from disk. The constructor prepares the settings
 * and shows the page, and a note is there only once Start or Open has run. Actions that start a
 * command end in Settle, so a test normally sees the state after the command. The destructor lets
 * running work finish before it resets what all tests of the process share.
 */
#include "editor/support/editor_fixture.h"

#include "editor/support/skip_guide.h"
#include "entities/loader/png_loader.h"
#include "platform/error.h"
#include "platform/ui/overlay.h"
#include "platform/ui/theme.h"
#include "services/message_service.h"
#include "services/support/dialogs.h"
#include "setting/settings.h"
#include "sheet/history/history.h"
#include "sheet/support/note_maker.h"

#include <QTest>

namespace pavilune::test {
namespace {

// The settings are written before the editor is made, so that nothing in it can pick up an earlier
// test's values.
std::unique_ptr<editor::Editor> NewEditor()
{
    Settings::Initialize();
    SkipGuide();
    // Pictures of just the content are much quicker to write.
    Settings::SaveFullPage.Set(false);
    SettingsCurrent::SetDefaultSettings();
    return std::make_unique<editor::Editor>();
}

// Returns the first visible match in the order of findChildren, or null. Hidden buttons are passed
// over even if their text fits.
QAbstractButton* FindButton(const QWidget& within, const QString& text)
{
    for (QAbstractButton* button : within.findChildren<QAbstractButton*>()) {
        if (button->isVisible() && (button->text() == text || button->accessibleName() == text))
            return button;
    }
    return nullptr;
}

} // namespace

EditorFixture::EditorFixture() : page(NewEditor())
{
    SetFailureHandler(&MessageService::ShowNoWait);
    page->resize(1200, 800);
    page->show();
    page->activateWindow();
    page->setFocus();
    // EXPECT and not ASSERT, because ASSERT returns from the function, which a constructor does
    // not allow.
    EXPECT_TRUE(WaitUntil([&] { return page->isActiveWindow(); }));
}

EditorFixture::~EditorFixture()
{
    // A test may have destroyed the editor already.
    if (page) {
        // Closing is part of the polled condition, so an overlay that a running command opens only
        // later is closed too and cannot keep that command waiting.
        EXPECT_TRUE(WaitUntil([&] {
            if (Overlay::Top())
                Overlay::Top()->Close();
            return !page->Commands().IsBusy();
        }));
        Await(Sheets().WithFilesAtRestAsync([] { return DelayAsync({}); }));
    }
    // The failure handler, the history and the theme outlive this object and would otherwise reach
    // the next test.
    SetFailureHandler({});
    History::Init();
    Theme::SetDark(false);
}

void EditorFixture::Start()
{
    library.Load();
    page->OnNavigatedTo();
    Settle();
}

void EditorFixture::Open(const std::vector<int>& strokesOfPages)
{
    // Files and settings have to be in place before Start, which opens the last note.
    const StorageFolder folder = library.Folder("Work");
    Await(MakeNoteAsync(folder, "Trip", strokesOfPages));
    Settings::ProjectPath.Set(folder.Path());
    Settings::NoteName.Set("Trip");
    Start();
}

void EditorFixture::Settle()
{
    // A time-out fails the test but returns only from this method; the caller carries on.
    ASSERT_TRUE(WaitUntil([&] { return !page->Commands().IsBusy(); }));
}

void EditorFixture::Run(editor::Command command)
{
    page->Commands().Run(command);
    Settle();
}

void EditorFixture::Write(int index)
{
    Sheet& sheet = SheetAt(index);
    const int before = sheet.GetStrokeLayer().GetNumStrokes();
    input.DragLine(sheet.mapToScene(300, 300), sheet.mapToScene(600, 400));
    ASSERT_EQ(sheet.GetStrokeLayer().GetNumStrokes(), before + 1);
}

void EditorFixture::Press(QKeyCombination key)
{
    QTest::keyClick(page->focusWidget() ? page->focusWidget() : page.get(), key.key(), key.keyboardModifiers());
}

QAbstractButton& EditorFixture::Button(const QString& name) const
{
    const QString text = TextOf(name);
    QAbstractButton* button = nullptr;
    // Each poll looks for the front overlay anew, since it may appear or close meanwhile. While
    // one is open, buttons on the page behind it are not found.
    if (!WaitUntil(
            [&] { return button = Overlay::Top() ? FindButton(*Overlay::Top(), text) : FindButton(*page, text); }))
        throw Error("There is no button " + name);
    return *button;
}

void EditorFixture::Click(const QString& name) const
{
    QAbstractButton& button = Button(name);
    // Qt ignores click() on a disabled button, so without this check the test would fail later and
    // less clearly.
    ASSERT_TRUE(button.isEnabled()) << name.toStdString();
    button.click();
}

std::vector<int> EditorFixture::StrokesOnDisk(const QString& path) const
{
    // "Work/Trip" splits into the folder "Work" and the name "Trip"; a bare "Trip" is looked up in
    // the root of the library.
    const QString folder = path.section('/', 0, -2);
    std::vector<int> strokes;
    for (const StorageFile& file :
         FileHelper::GetFiles(path.contains('/') ? library.Folder(folder) : library.Root(), path.section('/', -1)))
        strokes.push_back(file ? Await(PngLoader::LoadAsync(file)).numStrokes : -1);
    return strokes;
}

} // namespace pavilune::test
