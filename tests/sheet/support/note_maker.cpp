/*
 * Makes a note on disk by running each page through restore, handwriting and save, one after the
 * other.
 */
#include "sheet/support/note_maker.h"

#include "platform/support/handwriting.h"
#include "setting/settings_current.h"
#include "sheet/sheet.h"
#include "sheet/sheet_cacher.h"

namespace pavilune::test {

namespace {

constexpr double Margin = 165;

} // namespace

// The parameters are values because the coroutine suspends, and references to a caller's
// temporaries could be dead when it resumes.
Task<NotePtr> MakeNoteAsync(StorageFolder folder, QString name, std::vector<int> strokesOfPages)
{
    const auto note = std::make_shared<Note>(name, folder);
    for (int index = 0; index < std::ssize(strokesOfPages); ++index) {
        Sheet sheet(SettingsCurrent::PageSize());
        sheet.SetSaveIndex(index);
        co_await SheetCacher::RestoreAsync(&sheet);
        const QRectF area = sheet.boundingRect().adjusted(Margin, Margin, -Margin, -Margin);
        sheet.GetStrokeLayer().Drawing().AddToLayer(Handwriting(strokesOfPages[index], area, index + 1));
        note->files.AddMissingFiles(index + 1);
        // Awaited within the round, since the sheet is a local that dies at its end.
        co_await sheet.SaveSheetAsync(note);
    }
    co_return NotePtr(note);
}

} // namespace pavilune::test
