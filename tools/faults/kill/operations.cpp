/*
 * Holds the table of operations and the sample library they start from. Each operation is split in
 * two: a prepare step brings the editor or a dialog to the brink of the change, and a run step
 * sets it off and waits for it. What the library must hold afterwards is derived from the sample
 * by Changed.
 */
#include "faults/kill/operations.h"

#include "data/note_data.h"
#include "editor/editor.h"
#include "editor/sheet_manager/sheet_manager.h"
#include "faults/program.h"
#include "gallery/gallery.h"
#include "gallery/grid/note_grid.h"
#include "support/test_support.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>

namespace pavilune::faults {
namespace {

using editor::Command;

void WriteOnFourPages()
{
    // Page 2 is left untouched on purpose of the expected state: 11, 12, 14 and 15 strokes grow by
    // 100, while 13 stays.
    for (const int page : {0, 1, 3, 4})
        Program::Write(page, 100);
}

void Save()
{
    test::Await(Program::Editor().Session().SaveAsync());
}

void Reorder()
{
    // Each entry is the old index of the page that takes this place, so 11, 12, 13, 14, 15 becomes
    // 15, 13, 11, 12, 14.
    test::Await(Program::Editor().Sheets().ReorderPageAsync({4, 2, 0, 1, 3}));
    Save();
}

void AskToSaveAs()
{
    Program::Editor().Commands().Run(Command::SaveAs);
    Program::EnterName("Named");
}

void Select(const NotePtr& note)
{
    auto* grid = Program::Gallery()->findChild<gallery::NoteGrid*>();
    const auto* model = static_cast<gallery::NoteModel*>(grid->model());
    for (int row = 0; row < model->rowCount(); ++row) {
        // Notes are compared by pointer. Without a match the current row stays, and the menu key
        // is sent all the same.
        if (model->NoteAt(model->index(row)) == note)
            grid->setCurrentIndex(model->index(row));
    }
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, {}, {});
    QCoreApplication::sendEvent(grid, &menuKey);
}

void AskInGallery(const char* command, const QStringList& notes, const QString& name)
{
    Program::Editor().Commands().Run(Command::Browse);
    // The gallery is tested for null before anything is looked up in it.
    Program::Expect("the gallery", [] { return Program::Gallery() && !Program::IsBusy(); });
    for (const QString& path : notes)
        Select(NoteData::FindById(Library::Root().Path() + '/' + path));
    Program::Gallery()->findChild<QAction*>(command)->trigger();
    Program::EnterName(name);
}

void Confirm()
{
    Program::Confirm();
    Program::Settle();
}

/// The sample library less the notes that are `gone`, and with those that have `come`.
Library::State Changed(const QStringList& gone, const Library::State& come)
{
    Library::State state = SampleLibrary();
    for (const QString& path : gone)
        state.remove(path);
    // Inserting replaces a note that is already there. For the merge, two notes are removed and
    // Work/Trip is overwritten with all ten pages.
    state.insert(come);
    return state;
}

} // namespace

const Library::State& SampleLibrary()
{
    static const Library::State state{
        {"Work/Trip", {11, 12, 13, 14, 15}}, {"Work/Plan", {21, 22, 23}}, {"Home/List", {31, 32}}};
    return state;
}

const std::vector<Operation>& Operations()
{
    static const std::vector<Operation> operations{
        {"save", "Work/Trip", WriteOnFourPages, Save, Changed({}, {{"Work/Trip", {111, 112, 13, 114, 115}}}), true},
        {"reorder", "Work/Trip", [] {}, Reorder, Changed({}, {{"Work/Trip", {15, 13, 11, 12, 14}}})},
        {"rename", "Work/Trip", [] { AskInGallery("Rename", {"Work/Trip"}, "Tour"); }, Confirm,
         Changed({"Work/Trip"}, {{"Work/Tour", {11, 12, 13, 14, 15}}})},
        {"save as", "Work/Plan", AskToSaveAs, Confirm, Changed({"Work/Plan"}, {{"Work/Named", {21, 22, 23}}})},
        // Under the name of one of them, so that pages take each other's file names.
        {"merge", "Work/Trip", [] { AskInGallery("Merge", {"Work/Plan", "Home/List", "Work/Trip"}, "Trip"); }, Confirm,
         Changed({"Work/Plan", "Home/List"}, {{"Work/Trip", {21, 22, 23, 31, 32, 11, 12, 13, 14, 15}}})},
    };
    return operations;
}

} // namespace pavilune::faults
