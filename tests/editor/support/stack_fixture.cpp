/*
 * Shows a bare SheetManager, without the editor page around it, over the note "Trip" in a real
 * folder. Open writes the files and Reopen loads them; GoTo must bring a page into memory before
 * Write can draw on it. StrokesOnDisk and FileNames look at the folder itself, not at the pages in
 * memory.
 */
#include "editor/support/stack_fixture.h"

#include "entities/loader/png_loader.h"
#include "setting/settings.h"
#include "sheet/history/history.h"
#include "sheet/saving/save_timer.h"
#include "sheet/support/note_maker.h"

#include <QDir>

namespace pavilune::test {

StackFixture::StackFixture()
{
    // Pictures of just the content are much quicker to write.
    Settings::SaveFullPage.Set(false);
    SettingsCurrent::SetDefaultSettings();
    SaveTimer::Initialize();
    qRegisterMetaType<Sheet*>(); // For signal spies.
    stack->resize(1000, 700);
    stack->show();
}

StackFixture::~StackFixture()
{
    // A test may have destroyed the stack already; otherwise its file work has to end while it
    // still exists.
    if (stack)
        Await(stack->WithFilesAtRestAsync([] { return DelayAsync({}); }));
    History::Init();
}

void StackFixture::Open(const std::vector<int>& strokesOfPages)
{
    Await(MakeNoteAsync(folder, "Trip", strokesOfPages));
    Reopen();
}

void StackFixture::Reopen()
{
    // A new Note object each time, so nothing held by the former one carries over.
    note = std::make_shared<Note>("Trip", folder);
    Await(stack->InitializeAsync());
    Await(stack->LoadAsync(note));
    stack->FitWidth(true);
}

void StackFixture::GoTo(int index)
{
    stack->GetScrollViewer().ScrollToPage(index);
    ASSERT_TRUE(WaitUntil([&] { return !Page(index).IsCached(); }));
}

void StackFixture::Write(int index)
{
    const int before = Page(index).GetStrokeLayer().GetNumStrokes();
    input.DragLine(Page(index).mapToScene(300, 300), Page(index).mapToScene(600, 400));
    ASSERT_EQ(Page(index).GetStrokeLayer().GetNumStrokes(), before + 1);
}

std::vector<int> StackFixture::StrokesOnDisk() const
{
    std::vector<int> strokes;
    // Before a note is opened, the name that Open uses serves instead.
    for (const StorageFile& file : FileHelper::GetFiles(folder, note ? note->name : "Trip"))
        strokes.push_back(file ? Await(PngLoader::LoadAsync(file)).numStrokes : -1);
    return strokes;
}

QStringList StackFixture::FileNames() const
{
    // Hidden files are listed too, and sorting by name gives tests a fixed order to compare with.
    return QDir(folder.Path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

} // namespace pavilune::test
