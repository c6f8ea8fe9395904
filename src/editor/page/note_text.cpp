/*
 * Reads page ink and passes it to the recognizer, either for the title band of the first page or
 * for the whole note, one page after another.
 */
#include "editor/page/note_text.h"

#include "editor/sheet_manager/sheet_list.h"
#include "editor/sheet_manager/title.h"
#include "sheet/recognizer/recognizer.h"
#include "sheet/sheet.h"

#include <QPointer>

namespace pavilune::editor::NoteText {

Task<QString> RecognizeTitleAsync(const SheetList* list)
{
    Sheet* first = list->Get(0);
    if (!first)
        co_return QString();
    const QRectF band(0, 0, first->GetPageSize().width(), Title::BandHeight);
    const InkSnapshot ink = co_await first->ReadInkAsync();
    co_return co_await Recognizer::RecognizeTitleAsync(ink, band);
}

Task<QString> RecognizeTextAsync(const SheetList* list)
{
    const std::vector<Sheet*> now = list->Sheets();
    // A page can be destroyed while the ink of another is awaited, so the list is copied into
    // guarded pointers and a page that has gone is skipped.
    const std::vector<QPointer<Sheet>> sheets(now.begin(), now.end());
    QString text;
    for (const QPointer<Sheet>& sheet : sheets) {
        if (!sheet)
            continue;
        const InkSnapshot ink = co_await sheet->ReadInkAsync();
        text += co_await Recognizer::RecognizeAsync(ink);
    }
    co_return text;
}

} // namespace pavilune::editor::NoteText
