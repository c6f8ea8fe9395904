/*
 * Follows requests for a window of pages, one move after another. RestoreSheetByIndex stores the
 * window, and a single running loop takes it up. Moves and restores of one page both go through
 * WhileStillAsync, so they take turns.
 */
#include "editor/sheet_manager/cacher.h"

#include "editor/sheet_manager/sheet_list.h"
#include "services/progress.h"
#include "setting/settings.h"
#include "sheet/saving/save_timer.h"
#include "sheet/sheet.h"
#include "sheet/sheet_cacher.h"

#include <QScopeGuard>

#include <algorithm>

namespace pavilune::editor {

using Settings::CacheSize;

void Cacher::RestoreSheetByIndex(int index, int lastVisible)
{
    _next = {index, std::max(lastVisible, index + CacheSize - 1)};
    if (!_restoringInProgress)
        Spawn(FollowRequestsAsync());
}

Task<> Cacher::RestoreAsync(QPointer<Sheet> sheet)
{
    if (sheet)
        sheet->show();
    // The job holds a QPointer, since the page may be deleted before its turn comes.
    return WhileStillAsync([sheet] { return SheetCacher::RestoreAsync(sheet); });
}

Task<> Cacher::FollowRequestsAsync()
{
    const QPointer self(this);
    _restoringInProgress = true;
    const auto done = qScopeGuard([&] {
        if (self)
            _restoringInProgress = false;
    });
    // The window is taken out only when the job starts, so a newer request replaces one that still
    // waits for its turn. One that comes during the move fills _next again and keeps the loop
    // going.
    while (self && _next)
        co_await WhileStillAsync([this] { return MoveAsync(*std::exchange(_next, std::nullopt)); });
}

// With a CacheSize of 3, index 5 and last 7, it restores pages 5 to 7, then 4 and 3, and caches
// those below 2 or above 7. Page 2 stays as it is.
Task<> Cacher::MoveAsync(Window window)
{
    const QPointer self(this);
    co_await RestoreShownAsync(window.index);
    for (int index = window.index + 1; self && index <= window.last; ++index)
        co_await SheetCacher::RestoreAsync(GetSheet(index));
    for (int index = window.index - 1; self && index > window.index - CacheSize; --index)
        co_await SheetCacher::RestoreAsync(GetSheet(index));

    for (int index = 0; self && index < _list.GetCount(); ++index) {
        const bool far = index < window.index - CacheSize || index > window.last;
        if (far && !GetSheet(index)->IsCached())
            co_await SheetCacher::CacheAsync(GetSheet(index));
    }
}

Task<> Cacher::RestoreShownAsync(int index)
{
    Sheet* sheet = GetSheet(index);
    if (!sheet || !sheet->IsCached())
        co_return;
    // The user is waiting for this page: no timed save gets in its way.
    const SaveTimer::Hold hold;
    std::optional<Progress::Scope> progress;
    if (!Progress::IsOpen())
        progress.emplace();
    co_await SheetCacher::RestoreAsync(sheet);
}

Sheet* Cacher::GetSheet(int index) const
{
    return index >= 0 && index < _list.GetCount() ? _list.Get(index) : nullptr;
}

} // namespace pavilune::editor
