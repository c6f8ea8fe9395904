// Moves the window of pages that have an ink canvas, so that the memory in use does not grow with the note. All
// reading of page files for the screen takes turns here. SheetManager owns it.
#pragma once

#include "platform/async/async.h"
#include "sheet/turns.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

namespace pavilune {
class Sheet;
}

namespace pavilune::editor {

class SheetList;

class Cacher : public QObject {
public:
    explicit Cacher(SheetList& list) : _list(list) {}

    /// Restores the page at `index`, its neighbours and the pages up to `lastVisible`, then caches the far ones.
    /// Of the requests that come during a move, only the last is followed.
    void RestoreSheetByIndex(int index, int lastVisible);
    Task<> RestoreAsync(QPointer<Sheet> sheet);

    /// Runs `job` while no page is read. A page that read its file during a renumbering could get another page's.
    Task<> WhileStillAsync(std::function<Task<>()> job) { return _turns.TakeAsync(std::move(job)); }

private:
    struct Window {
        int index = 0;
        int last = 0; ///< The last page to restore.
    };

    Task<> FollowRequestsAsync();
    Task<> MoveAsync(Window window);
    Task<> RestoreShownAsync(int index);
    /// Null outside the list.
    Sheet* GetSheet(int index) const;

    SheetList& _list;
    Turns _turns;
    bool _restoringInProgress = false;
    std::optional<Window> _next;
};

} // namespace pavilune::editor
