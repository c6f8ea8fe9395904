// A page stack on screen over a real library. Pages are told apart by how many strokes they hold.
#pragma once

#include "data/support/test_library.h"
#include "editor/sheet_manager/sheet_list.h"
#include "editor/sheet_manager/sheet_manager.h"
#include "editor/sheet_manager/sheet_scroll_viewer.h"
#include "platform/support/input_driver.h"
#include "platform/view/page_view.h"
#include "sheet/sheet.h"
#include "support/test_support.h"

#include <memory>
#include <vector>

namespace pavilune::test {

class StackFixture : public testing::Test {
protected:
    StackFixture();
    ~StackFixture() override;

    /// Writes the note "Trip" with that many strokes on each page, and opens it.
    void Open(const std::vector<int>& strokesOfPages);
    /// Opens the note afresh from its files.
    void Reopen();

    editor::SheetList& Pages() const { return stack->GetSheetList(); }
    Sheet& Page(int index) const { return *Pages().Get(index); }
    /// Scrolls there, and waits until the page takes ink.
    void GoTo(int index);
    /// Writes one stroke with the pen near the top of a page that takes ink.
    void Write(int index);

    /// For each page file of the note, read with the real loader; -1 for a page without one.
    std::vector<int> StrokesOnDisk() const;
    /// Of every file in the note's folder.
    QStringList FileNames() const;

    TestLibrary library;
    StorageFolder folder = library.Folder("Work");
    NotePtr note;
    std::unique_ptr<editor::SheetManager> stack = std::make_unique<editor::SheetManager>();
    InputDriver input{stack->View()};
};

} // namespace pavilune::test
