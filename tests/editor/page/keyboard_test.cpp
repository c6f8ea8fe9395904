/*
 * Checks how keys become commands, first in the bare table and then in a running editor, where the
 * focus decides who gets a key. A text box keeps what is typed except Escape, a list keeps its
 * arrow keys, and otherwise keys reach the editor's commands, tools and scrolling. The Tab order
 * is compared with the places of the widgets on screen, forwards and backwards, in a wide and in a
 * narrow window.
 */
#include "editor/support/editor_fixture.h"

#include <QApplication>
#include <QListWidget>
#include <QSignalSpy>

#include <algorithm>

namespace pavilune::editor {
namespace {

using KeyboardTest = test::EditorFixture;

TEST(CommandTable, CountsShiftOnlyWhereItTellsCommandsApart)
{
    // E has two commands that differ by Shift, so Shift counts there. N with Ctrl and Shift is
    // still New. The keypad flag of a Delete key is ignored, and a plain letter is no command.
    const std::pair<QKeyCombination, std::optional<Command>> cases[]{
        {Qt::CTRL | Qt::Key_E, Command::ExportPDF},
        {Qt::CTRL | Qt::SHIFT | Qt::Key_E, Command::ExportToFolder},
        {Qt::CTRL | Qt::SHIFT | Qt::Key_N, Command::New},
        {Qt::CTRL | Qt::Key_D, std::nullopt},
        {Qt::CTRL | Qt::Key_PageUp, std::nullopt},
        {Qt::CTRL | Qt::Key_F11, std::nullopt},
        {Qt::KeypadModifier | Qt::Key_Delete, Command::Cut},
        {Qt::Key_N, std::nullopt},
        {Qt::Key_unknown, std::nullopt},
    };
    for (const auto& [key, command] : cases)
        EXPECT_EQ(CommandForKey(key), command) << QKeySequence(key).toString().toStdString();
}

TEST_F(KeyboardTest, UndoesAndRedoesByKeyAndButton)
{
    Start();
    // Undo and Redo are enabled only while there is something to undo or redo: here nothing has
    // been written, and at the end the one step has been redone.
    EXPECT_FALSE(Button("Command/Undo").isEnabled());
    Write();
    Press(Qt::CTRL | Qt::Key_Z);
    EXPECT_EQ(SheetAt(0).GetStrokeLayer().GetNumStrokes(), 0);
    Click("Command/Redo");
    EXPECT_EQ(SheetAt(0).GetStrokeLayer().GetNumStrokes(), 1);
    EXPECT_FALSE(Button("Command/Redo").isEnabled());
}

TEST_F(KeyboardTest, LeavesAllButEscapeToATextBox)
{
    Start();
    // The spies count from here on, so the later checks compare with these totals.
    const QSignalSpy commands(&page->Keys(), &Keyboard::CommandKey);
    const QSignalSpy tools(&page->Keys(), &Keyboard::ToolKey);
    const QSignalSpy escapes(&page->Keys(), &Keyboard::Escape);
    // Without a text box the key counts as a tool key. The count of one has to stay while the box
    // has the focus.
    Press(Qt::Key_T);
    EXPECT_EQ(tools.size(), 1);

    Sheets().SetCurrentMode(Modes::Texting);
    input.Tap({500, 500});
    ASSERT_TRUE(test::WaitUntil([&] { return SheetAt(0).GetTextLayer().GetFocused() != nullptr; }));
    for (const QKeyCombination key :
         {QKeyCombination(Qt::Key_E), QKeyCombination(Qt::Key_Delete), Qt::CTRL | Qt::Key_N})
        Press(key);
    EXPECT_EQ(commands.size(), 0);
    EXPECT_EQ(tools.size(), 1);
    // The letter went into the text, so the page is no longer empty.
    EXPECT_FALSE(SheetAt(0).IsEmpty());
    Press(Qt::Key_Escape);
    EXPECT_EQ(escapes.size(), 1);
}

TEST_F(KeyboardTest, TabAndShiftTabGoRoundTheSameStopsInTheirOrderOnScreen)
{
    Start();
    // Walks from the Menu button until the focus is back there, and lists each stop. The limit of
    // 100 ends the walk if the focus is caught in a ring without that button, which the caller
    // then reports.
    const auto stops = [this](Qt::KeyboardModifiers modifiers) {
        Button("Menu").setFocus(Qt::TabFocusReason);
        std::vector<QWidget*> visited;
        do {
            visited.push_back(QApplication::focusWidget());
            Press(modifiers | Qt::Key_Tab);
        } while (QApplication::focusWidget() != visited.front() && visited.size() < 100);
        return visited;
    };
    // Narrow, the pens that don't fit are behind a button of their own, after those that do.
    for (const QSize size : {QSize(1280, 800), QSize(800, 600)}) {
        SCOPED_TRACE(size.width());
        page->resize(size);
        // The toolbar has to be laid out for the new size before positions and stops are read.
        Settle();
        const std::vector<QWidget*> forward = stops({});
        ASSERT_LT(forward.size(), 100U);
        EXPECT_EQ(forward.back(), &Sheets().View());
        // The toolbar from left to right, each stop once.
        for (std::size_t index = 1; index + 1 < forward.size(); ++index)
            EXPECT_GT(forward[index]->mapTo(page.get(), QPoint()).x(),
                      forward[index - 1]->mapTo(page.get(), QPoint()).x())
                << forward[index]->accessibleName().toStdString();
        const auto has = [&](const QString& name) {
            return std::ranges::any_of(forward, [&](const QWidget* stop) { return stop == &Button(name); });
        };
        for (const char* name : {"Menu", "Tool/View", "Tool/SelectRectangle", "Tool/InkFreehand"})
            EXPECT_TRUE(has(name)) << name;
        // Narrow, the file commands are in the menu.
        if (size.width() > 800)
            EXPECT_TRUE(has("Command/Paste"));

        std::vector<QWidget*> backward = stops(Qt::ShiftModifier);
        // Both walks start at Menu, so only the rest is turned round: Menu, View, B, A becomes
        // Menu, A, B, View.
        std::reverse(backward.begin() + 1, backward.end());
        EXPECT_EQ(backward, forward);
    }
}

TEST_F(KeyboardTest, ScrollsUnlessAListHasTheFocus)
{
    Open({1, 1, 1, 1});
    Press(Qt::Key_PageDown);
    EXPECT_TRUE(test::WaitUntil([&] { return page->windowTitle() == "Trip (2/4)"; }));

    // The page is the parent and deletes the list.
    auto* list = new QListWidget(page.get());
    list->addItems({"1", "2"});
    list->setCurrentRow(0);
    list->show();
    list->setFocus();
    Press(Qt::Key_Down);
    // The row has moved from 0 to 1, so the key went to the list instead of scrolling the pages.
    EXPECT_EQ(list->currentRow(), 1);
}

} // namespace
} // namespace pavilune::editor
