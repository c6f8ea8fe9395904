/*
 * Collects strokes on an overlay canvas and hands them to the page beneath. A contact passes
 * through OnStrokeStarted, OnStrokesCollected and OnStrokeEnded, and its ink reaches the page at
 * once, or after a wait if the sheet is cached. Finger contacts are also followed as possible
 * taps. The last two contacts are remembered with the keys of their strokes, so that a double tap
 * can take back the dots it drew.
 */
#include "editor/sheet_manager/ruler_canvas.h"

#include "base/drawing_attributes.h"
#include "base/geometry/tap_helper.h"
#include "editor/sheet_manager/sheet_list.h"
#include "editor/sheet_manager/sheet_scroll_viewer.h"
#include "editor/sheet_manager/sheet_tools.h"
#include "entities/ink/ink_helpers.h"
#include "platform/ink/ink_canvas.h"
#include "platform/ink/ink_stencil.h"
#include "platform/view/page_view.h"
#include "setting/settings.h"
#include "sheet/history/history.h"
#include "sheet/input/custom_pointer_event.h"
#include "sheet/sheet.h"
#include "sheet/sheet_cacher.h"

#include <cmath>
#include <utility>

namespace pavilune::editor {

namespace {

/// The ruler's length while the view has no size.
constexpr double DefaultLength = 3000;

} // namespace

RulerCanvas::RulerCanvas(PageView& view, SheetList& list, SheetTools& tools)
    : _view(view),
      _list(list),
      _tools(tools),
      _canvas(new InkCanvas(view.Overlay())),
      _ruler(new InkRuler(*_canvas)),
      _protractor(new InkProtractor(*_canvas))
{
    _canvas->hide();
    SetMode(RulerModes::Ruler);

    connect(&view, &PageView::ViewportResized, this, &RulerCanvas::UpdateSize);
    connect(&view, &PageView::ViewChanging, this, &RulerCanvas::ScalePen);
    connect(&tools, &SheetTools::FinishingEditing, _canvas, &InkCanvas::FinishStroke);
    connect(&tools, &SheetTools::PenChanged, this, &RulerCanvas::ScalePen);
    connect(&tools, &SheetTools::InkInputModeApplied, this,
            [this] { InkCanvasHelper::SetMode(*_canvas, Settings::InkInputMode()); });
    // SetRulerOn(false) also finishes a stroke that is under way when the mode changes.
    connect(&tools, &SheetTools::ModeChanged, this, [this](Modes mode) {
        if (mode != Modes::Inking)
            SetRulerOn(false);
    });

    connect(_canvas, &InkCanvas::UnprocessedInput, this, &RulerCanvas::OnUnprocessedInput);
    connect(_canvas, &InkCanvas::StrokeStarted, this, &RulerCanvas::OnStrokeStarted);
    connect(_canvas, &InkCanvas::StrokeEnded, this, &RulerCanvas::OnStrokeEnded);
    connect(_canvas, &InkCanvas::StrokesCollected, this, &RulerCanvas::OnStrokesCollected);
    connect(&_tap, &TapHandler::DoubleTapped, this, &RulerCanvas::OnDoubleTapped);
}

void RulerCanvas::SetRulerOn(bool on)
{
    // Finished before the canvas is hidden, while the stroke still lies over its page.
    if (!on)
        _canvas->FinishStroke();
    _canvas->setVisible(on);
    UpdateSize();
    ScalePen();
    InkCanvasHelper::SetMode(*_canvas, Settings::InkInputMode());
}

void RulerCanvas::SetMode(RulerModes mode)
{
    _ruler->setVisible(mode == RulerModes::Ruler);
    _protractor->setVisible(mode == RulerModes::Protractor);
}

// The stencils begin in the middle of the view, and keep their place in proportion to it.
void RulerCanvas::UpdateSize()
{
    const QSizeF before = _canvas->Size();
    const QSizeF size = _view.viewport()->size();
    // The diagonal lets the ruler cross the view at any angle: 1200 by 900 gives 1500.
    _ruler->SetLength(size.isEmpty() ? DefaultLength : std::hypot(size.width(), size.height()));
    // An empty view leaves the canvas at its last size, so the stencils' proportions are still
    // known when the view comes back.
    if (size.isEmpty())
        return;
    _canvas->SetSize(size);
    for (InkStencil* stencil : std::initializer_list<InkStencil*>{_ruler, _protractor}) {
        // A stencil at 300 in a width of 1200 stands at 0.25, and moves to 200 when the width
        // becomes 800.
        const double x = before.isEmpty() ? 0.5 : stencil->x() / before.width();
        const double y = before.isEmpty() ? 0.5 : stencil->y() / before.height();
        stencil->setPos(x * size.width(), y * size.height());
    }
}

void RulerCanvas::ScalePen()
{
    // Ink on the overlay is drawn for the current zoom, so this runs again when the view or the
    // pen changes. OnStrokesCollected sets the size back to that of the page.
    _canvas->SetDefaultDrawingAttributes(DrawingAttributes::Pen2Attributes(_tools.GetCurrentPen(), _view.ZoomFactor()));
}

void RulerCanvas::OnUnprocessedInput(const PointerEvent& event)
{
    // The page beneath takes the press, and erases.
    if (event.phase == PointerPhase::Press && CustomPointerEvent::IsEraser(event))
        _canvas->DeclinePress();
    else if (event.phase == PointerPhase::Exit && std::exchange(_mayBeTap, false))
        _tap.End(event);
}

void RulerCanvas::OnStrokeStarted(const PointerEvent& event)
{
    _writing.emplace();
    // Moves up even if this contact leaves no ink on a page. The two entries thus stand for the
    // last two contacts, and older ink is not taken for half of a double tap.
    _strokeBefore = std::exchange(_lastStroke, {});
    // The tap is started for any device, but OnUnprocessedInput ends it only while this is set, so
    // pen and mouse make no double taps.
    _mayBeTap = event.device == PointerDevice::Touch;
    _tap.Start(event);
}

void RulerCanvas::OnStrokeEnded(const PointerEvent& event)
{
    _writing.reset();
    // A cancelled contact is no tap, however short it was.
    if (event.phase == PointerPhase::Cancel)
        _mayBeTap = false;
}

void RulerCanvas::OnStrokesCollected(const InkStrokeList& strokes)
{
    // The page takes the strokes over, so they must not stay on the overlay as well.
    _canvas->StrokeContainer().RemoveStrokes(strokes);
    // A turn round the protractor also ends where it began.
    _mayBeTap = _mayBeTap && TapHelper::IsTap(strokes.front()->Data()->Positions(), 1);

    // The middle of the first stroke decides for the whole list. Strokes that lie over no page are
    // dropped.
    Sheet* sheet = _list.Get(SheetScrollViewer(_view).FindPageIndex(strokes.front()->BoundingRect().center()));
    if (!sheet)
        return;
    for (const InkStrokePtr& stroke : strokes) {
        InkDrawingAttributes attributes = stroke->Attributes();
        // The size was set for the zoom, and the page's own must not depend on how near the user
        // was.
        attributes.size = DrawingAttributes::Pen2Attributes(_tools.GetCurrentPen()).size;
        stroke->SetAttributes(attributes);
    }
    // Now, while the overlay still lies where the stroke was drawn over the page.
    const QTransform toPage = _canvas->itemTransform(sheet);
    if (sheet->IsCached())
        Spawn(AddWhenRestoredAsync(sheet, strokes, toPage));
    else
        AddToPage(*sheet, strokes, toPage);
}

// A page that has only just come into sight may not have its ink back yet.
Task<> RulerCanvas::AddWhenRestoredAsync(QPointer<Sheet> sheet, InkStrokeList strokes, QTransform toPage)
{
    // The canvas and the sheet can both be gone after the wait, so they are held by QPointer and
    // tested again. Strokes and transform are taken by value, because the caller returns before
    // they are used.
    const QPointer self(this);
    co_await SheetCacher::RestoreAsync(sheet);
    if (self && sheet && !sheet->IsCached())
        AddToPage(*sheet, strokes, toPage);
}

void RulerCanvas::AddToPage(Sheet& sheet, const InkStrokeList& strokes, const QTransform& toPage)
{
    // Brought into the page's coordinates before the history and the listeners of ContentPlaced
    // get to know the strokes.
    sheet.GetStrokeLayer().Drawing().TransformAndAddStrokesToDrawingLayer(strokes, toPage);
    History::ExecuteAdd(sheet, strokes);
    _lastStroke = {&sheet, Keys::Of(strokes)};
    emit sheet.ContentPlaced(_lastStroke.keys);
}

void RulerCanvas::OnDoubleTapped(QPointF point)
{
    for (const Drawn& dot : {_strokeBefore, _lastStroke}) {
        // Empty when that contact put nothing on a page, or when its sheet has been deleted since.
        // The two dots may lie on different sheets.
        if (dot.sheet)
            History::Retract(*dot.sheet, dot.keys);
    }
    emit DoubleTapped(_canvas->mapToScene(point));
}

} // namespace pavilune::editor
