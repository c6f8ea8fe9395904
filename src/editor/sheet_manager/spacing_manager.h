// The spacing tool: a drag on the Spacer pushes everything below the pressed point up or down, as one undo step, and
// what leaves its page goes on to the next. SheetManager owns it.
#pragma once

#include "base/modes.h"
#include "platform/async/async.h"
#include "sheet/saving/save_timer.h"

#include <QObject>
#include <QPointF>
#include <QPointer>

#include <optional>

namespace pavilune {
class PageView;
class Sheet;
} // namespace pavilune

namespace pavilune::editor {

class Cacher;
class PageOperations;
class SheetList;
class SheetTools;
class Spacer;

class SpacingManager : public QObject {
public:
    SpacingManager(PageView& view, SheetList& list, SheetTools& tools, Cacher& cacher, PageOperations& operations);

private:
    void SetMode(Modes mode);
    void Start(QPointF scenePosition);
    Task<> SelectNextPageAsync(QPointer<Sheet> next);
    void Move(double distance);
    void Cancel();
    Task<> EndAsync(double distance);
    /// Offers a blank page when the moved content would cover that of the page which it reaches into.
    Task<> AvoidOverlapAsync();

    PageView& _view;
    SheetList& _list;
    SheetTools& _tools;
    Cacher& _cacher;
    PageOperations& _operations;
    Spacer* _spacer;
    /// Set for the length of a drag.
    std::optional<SaveTimer::Hold> _dragging;
};

} // namespace pavilune::editor
