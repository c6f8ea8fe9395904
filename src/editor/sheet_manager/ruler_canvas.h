// The ruler and the protractor, on an ink canvas of their own that covers the view while they are on. A stroke drawn
// there goes to the page under it. SheetManager owns it.
#pragma once

#include "base/modes.h"
#include "base/pen_attributes.h"
#include "platform/async/async.h"
#include "platform/ink/ink_stroke.h"
#include "sheet/history/keys.h"
#include "sheet/input/tap_handler.h"
#include "sheet/saving/save_timer.h"

#include <QObject>
#include <QPointer>
#include <QTransform>

#include <optional>

namespace pavilune {
class InkCanvas;
class InkProtractor;
class InkRuler;
class PageView;
class Sheet;
} // namespace pavilune

namespace pavilune::editor {

class SheetList;
class SheetTools;

class RulerCanvas : public QObject {
    Q_OBJECT

public:
    RulerCanvas(PageView& view, SheetList& list, SheetTools& tools);

    /// Any mode but Inking switches it off.
    void SetRulerOn(bool on);
    void SetMode(RulerModes mode);

signals:
    /// By a finger that draws.
    void DoubleTapped(QPointF scenePosition);

private:
    /// What one contact left on a page.
    struct Drawn {
        QPointer<Sheet> sheet;
        Keys keys;
    };

    void UpdateSize();
    void ScalePen();

    void OnUnprocessedInput(const PointerEvent& event);
    void OnStrokeStarted(const PointerEvent& event);
    void OnStrokeEnded(const PointerEvent& event);
    void OnStrokesCollected(const InkStrokeList& strokes);
    Task<> AddWhenRestoredAsync(QPointer<Sheet> sheet, InkStrokeList strokes, QTransform toPage);
    void AddToPage(Sheet& sheet, const InkStrokeList& strokes, const QTransform& toPage);
    void OnDoubleTapped(QPointF point);

    PageView& _view;
    SheetList& _list;
    SheetTools& _tools;
    /// The view's scene owns these three.
    InkCanvas* _canvas;
    InkRuler* _ruler;
    InkProtractor* _protractor;
    std::optional<SaveTimer::Hold> _writing;

    TapHandler _tap;
    /// Whether the last stroke was a finger's, and may still turn out to be a tap.
    bool _mayBeTap = false;
    Drawn _lastStroke;
    Drawn _strokeBefore;
};

} // namespace pavilune::editor
