// Gives a page its ink canvas when it comes near the screen, and takes it away when the page is far. Requests for one
// page take turns, so none is dropped. Neither task fails, and the page may be destroyed while one runs.
#pragma once

#include "platform/async/async.h"

#include <QPointer>

namespace pavilune {

class Sheet;

class SheetCacher {
public:
    /// Loads the page if need be. Does nothing for a null page or one that has its canvas.
    static Task<> RestoreAsync(Sheet* sheet);

    /// Moves the page's strokes to a temporary file. A page that holds a selection or is being worked on stays as it
    /// is. So does one with undo history, unless canvases are scarce: then it gives up its canvas, but not its strokes.
    static Task<> CacheAsync(Sheet* sheet);

private:
    friend class SheetSaver;

    // These run in the page's turn.
    static Task<> RestoreInkCanvasAsync(QPointer<Sheet> sheet);
    static Task<> CacheInkAsync(QPointer<Sheet> sheet);
    static bool IsIdle(const Sheet& sheet);
};

} // namespace pavilune
