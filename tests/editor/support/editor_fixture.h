// The whole editor page on screen, over a real library. It opens nothing until a test calls Start or Open.
#pragma once

#include "data/support/test_library.h"
#include "editor/editor.h"
#include "editor/sheet_manager/sheet_list.h"
#include "editor/sheet_manager/sheet_manager.h"
#include "platform/support/input_driver.h"
#include "platform/view/page_view.h"
#include "sheet/sheet.h"
#include "support/test_support.h"

#include <QAbstractButton>

#include <memory>
#include <vector>

namespace pavilune::test {

class EditorFixture : public testing::Test {
protected:
    EditorFixture();
    ~EditorFixture() override;

    /// Opens the last note, as at the start of the program: an empty temporary one at first.
    void Start();
    /// Writes the note "Work/Trip" with that many strokes on each page, and opens it.
    void Open(const std::vector<int>& strokesOfPages);
    /// Waits until no command is running.
    void Settle();
    /// For a command that asks nothing.
    void Run(editor::Command command);

    editor::SheetManager& Sheets() const { return page->Sheets(); }
    Sheet& SheetAt(int index) const { return *Sheets().GetSheetList().Get(index); }
    const NotePtr& OpenNote() const { return page->Session().CurrentNote(); }

    /// Writes one stroke with the pen near the top of a page that takes ink.
    void Write(int index = 0);
    /// To whatever has the focus.
    void Press(QKeyCombination key);
    /// Waits for a visible button in the front overlay, or else on the page, whose text or accessible name is the text
    /// of the dictionary key (or the very text) `name`. Throws when none comes.
    QAbstractButton& Button(const QString& name) const;
    void Click(const QString& name) const;

    /// For each page file of the note at `path` in the library; -1 for a page without one.
    std::vector<int> StrokesOnDisk(const QString& path = "Work/Trip") const;

    TestLibrary library;
    std::unique_ptr<editor::Editor> page;
    InputDriver input{Sheets().View()};
};

} // namespace pavilune::test
