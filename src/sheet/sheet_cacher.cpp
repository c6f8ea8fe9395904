/*
 * Runs restoring and caching in the page's content turns, so the two never overlap on one page.
 * Each job tests the page's state when its turn comes, and checks the QPointer again after
 * waiting, since the page may be gone.
 */
#include "sheet/sheet_cacher.h"

#include "platform/error.h"
#include "services/logging.h"
#include "sheet/input/sheet_input.h"
#include "sheet/sheet.h"

namespace pavilune {

Task<> SheetCacher::RestoreAsync(Sheet* sheet)
{
    if (sheet)
        co_await sheet->_contentTurns.TakeAsync([sheet] { return RestoreInkCanvasAsync(sheet); });
}

Task<> SheetCacher::CacheAsync(Sheet* sheet)
{
    if (sheet)
        co_await sheet->_contentTurns.TakeAsync([sheet] { return CacheInkAsync(sheet); });
}

Task<> SheetCacher::RestoreInkCanvasAsync(QPointer<Sheet> sheet)
{
    if (!sheet->IsCached())
        co_return;
    // Called directly, because this job already holds the turn: taking another one here would wait
    // for itself.
    co_await sheet->ReadContentAsync();
    if (!sheet)
        co_return;
    sheet->GetStrokeLayer().Restore();
    sheet->ApplyCurrentMode();
}

Task<> SheetCacher::CacheInkAsync(QPointer<Sheet> sheet)
{
    if (!IsIdle(*sheet))
        co_return;
    StrokeLayer& ink = sheet->GetStrokeLayer();
    try {
        if (sheet->CacheEnabled())
            co_await ink.WriteCacheAsync();
    } catch (const std::exception& failure) {
        Logging::Message(MessageOf(failure));
    }

    // The user may have come back to the page while its ink was being written.
    if (!sheet || !IsIdle(*sheet))
        co_return;
    // Asked again after the wait: the page may have gained undo history meanwhile, and its strokes
    // then have to stay in memory.
    if (sheet->CacheEnabled())
        ink.Unload();
    if (InkCanvasRecycler::IsScarce())
        ink.Drawing().ReleaseCanvas();
    sheet->ApplyCurrentMode();
}

bool SheetCacher::IsIdle(const Sheet& sheet)
{
    return !sheet.IsSelectedSheet() && !sheet._input->IsBusy() && !sheet.GetTextLayer().GetFocused();
}

} // namespace pavilune
