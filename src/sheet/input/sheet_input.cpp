/*
 * Takes the pointer events that the ink layer leaves unprocessed, and the strokes that it reports,
 * and turns both into edits of the page. A press may create a gesture, which gets the moves and
 * the release and is then destroyed. Touch contacts also run through the tap handler: the keys of
 * what a contact drew are kept, so that it can be retracted if the contact proves to be a tap. For
 * this, the keys must be stored before the finger's exit ends the tap.
 */
#include "sheet/input/sheet_input.h"

#include "base/geometry/tap_helper.h"
#include "entities/shapes/shape.h"
#include "entities/text/text.h"
#include "platform/ink/ink_canvas.h"
#include "setting/settings.h"
#include "sheet/erasers/sheet_eraser.h"
#include "sheet/history/history.h"
#include "sheet/input/custom_pointer_event.h"
#include "sheet/input/shape_gesture.h"
#include "sheet/input/text_gesture.h"
#include "sheet/recognizer/shape_recognizer.h"
#include "sheet/selection/capture_gesture.h"
#include "sheet/sheet.h"

#include <utility>

namespace pavilune {

SheetInput::SheetInput(Sheet& sheet) : _sheet(sheet)
{
    const StrokeLayer* ink = &sheet.GetStrokeLayer();
    connect(ink, &StrokeLayer::UnprocessedInput, this,
            [this](const PointerEvent& event) { Guarded([&] { OnUnprocessedInput(event); }); });
    connect(ink, &StrokeLayer::StrokeStarted, this, &SheetInput::OnStrokeStarted);
    connect(ink, &StrokeLayer::StrokeEnded, this, &SheetInput::OnStrokeEnded);
    connect(ink, &StrokeLayer::StrokesCollected, this, &SheetInput::OnStrokesCollected);

    // Tapped comes before the other two signals, so the keys have moved on by the time those are
    // handled. If one tap drew A and the next drew B, _drawnByLastTap now holds B and
    // _drawnByTapBefore holds A.
    connect(&_tap, &TapHandler::Tapped, this,
            [this] { _drawnByTapBefore = std::exchange(_drawnByLastTap, _drawnByContact); });
    connect(&_tap, &TapHandler::SingleTapped, this, &SheetInput::OnSingleTapped);
    connect(&_tap, &TapHandler::DoubleTapped, this, &SheetInput::OnDoubleTapped);
}

void SheetInput::OnUnprocessedInput(const PointerEvent& event)
{
    switch (event.phase) {
    case PointerPhase::Enter:
        return OnEntered(event);
    case PointerPhase::Press:
        StartContact(event);
        _gesture = OnPressed(event);
        return;
    case PointerPhase::Move:
        if (_gesture)
            _gesture->Move(event);
        return;
    case PointerPhase::Release:
        return OnReleased(event);
    case PointerPhase::Cancel:
        return OnCancelled();
    case PointerPhase::Exit:
        return OnExited(event);
    case PointerPhase::Hover:
        return;
    }
}

void SheetInput::OnEntered(const PointerEvent& event)
{
    if (event.device == PointerDevice::Pen && _sheet.GetStrokeLayer().Drawing().GetCanvas()->IsTouchEnabled())
        emit _sheet.DisableInkTouch();
}

// Forgets what the previous contact drew. A finger becomes a candidate for a tap; a pen or mouse
// does not, so its exit never reaches the tap handler.
void SheetInput::StartContact(const PointerEvent& press)
{
    _drawnByContact = {};
    _tapFinger.reset();
    if (press.device != PointerDevice::Touch)
        return;
    _tapFinger = press.id;
    _contactZoom = press.zoom;
    _tap.Start(press);
}

void SheetInput::OnExited(const PointerEvent& event)
{
    // An empty _tapFinger equals no id, so a contact that was cancelled or drew a longer stroke
    // ends here without a tap.
    if (event.device != PointerDevice::Touch || _tapFinger != event.id)
        return;
    _tapFinger.reset();
    _tap.End(event);
}

std::unique_ptr<Gesture> SheetInput::OnPressed(const PointerEvent& press)
{
    // Emitted before the mode is read below, so a receiver that switches at once makes this same
    // press start a capture.
    if (CustomPointerEvent::IsSelection(press))
        emit _sheet.ModeOverrideChangeRequested(Modes::Selecting);
    // Comes before the other modes: a right mouse button without keys erases even while shaping or
    // texting.
    if (CustomPointerEvent::IsEraser(press) || _sheet.Mode().Is(Modes::Erasing))
        return std::make_unique<SheetEraser>(_sheet, press);
    if (_sheet.Mode().Is(Modes::Selecting))
        return std::make_unique<CaptureGesture>(_sheet.GetSelection(), press);
    if (_sheet.Mode().Is(Modes::Shaping))
        return std::make_unique<ShapeGesture>(_sheet, press);
    if (_sheet.Mode().Is(Modes::Texting))
        return std::make_unique<TextGesture>(_sheet, press);
    if (_sheet.Mode().Is(Modes::Typing))
        TapWhileTyping(press.position);
    return nullptr;
}

void SheetInput::OnReleased(const PointerEvent& event)
{
    // Moved into a local, so the gesture no longer counts for IsBusy while its release is handled,
    // yet its hold on saving lasts until the signals below are sent.
    if (const std::unique_ptr<Gesture> gesture = std::move(_gesture)) {
        gesture->Release(event);
        _drawnByContact = gesture->Added();
        if (!_drawnByContact.IsEmpty())
            emit _sheet.ContentPlaced(_drawnByContact);
        // The eraser may have taken a selected shape.
        if (CustomPointerEvent::IsEraser(event) && _sheet.CanSelect())
            emit _sheet.SelectionChanged();
    } else if (_sheet.Mode().Is(Modes::Typing)) {
        _sheet.GetTextLayer().UnfocusByPoint(event.position);
    }
}

void SheetInput::OnCancelled()
{
    // Without the finger, a later exit cannot count as a tap; destroying the gesture unreleased is
    // what cancels it.
    _tapFinger.reset();
    _gesture.reset();
    // A capture that overrode the mode has to give it back.
    if (_sheet.CanSelect())
        emit _sheet.SelectionChanged();
}

void SheetInput::TapWhileTyping(QPointF point)
{
    TextLayer& texts = _sheet.GetTextLayer();
    // Read before FocusByPoint, which may change the focus. No focused box counts as an empty one.
    const bool wasEmpty = !texts.GetFocused() || texts.GetFocused()->IsEmpty();
    texts.FocusByPoint(point);
    if (wasEmpty)
        emit _sheet.ModeChangeRequested(Modes::Texting);
    emit _sheet.SelectionChanged();
}

void SheetInput::OnStrokeStarted(const PointerEvent& event)
{
    StartContact(event);
    _writing.emplace();
    emit _sheet.StrokeStarted();
}

void SheetInput::OnStrokeEnded(const PointerEvent& event)
{
    // Ends the hold on saving before StrokeEnded goes out. A cancelled stroke sends no such
    // signal.
    _writing.reset();
    if (event.phase == PointerPhase::Cancel)
        _tapFinger.reset();
    else
        emit _sheet.StrokeEnded(event.position);
}

// Expects at least one stroke. The last alone may turn into a shape: of three strokes with a
// recognised last one, two stay ink and one shape joins them in a single ExecuteAdd.
void SheetInput::OnStrokesCollected(const InkStrokeList& strokes)
{
    // A loop also ends where it began.
    if (_tapFinger && !TapHelper::IsTap(strokes.back()->Data()->Positions(), _contactZoom))
        _tapFinger.reset();

    InkStrokeList ink = strokes;
    EntityList shapes;
    const bool snaps = Settings::InkingMode() != InkingModes::InkFreehand;
    if (const auto shape = snaps ? ShapeRecognizer::Recognize(*ink.back()) : nullptr) {
        shape->SetAttributes(_sheet.GetStrokeLayer().GetCurrentPen());
        shape->UpdatePoints();
        _sheet.AddEntity(shape);
        _sheet.GetStrokeLayer().DeleteStrokes({ink.back()});
        ink.pop_back();
        shapes.push_back(shape);
    }
    // Taken after the swap, so a stroke that became a shape is listed as a shape. OnSingleTapped
    // relies on this to tell ink from shapes.
    _drawnByContact = Keys::Of(ink, shapes);
    History::ExecuteAdd(_sheet, ink, shapes);
    emit _sheet.ContentPlaced(_drawnByContact);
}

void SheetInput::OnSingleTapped()
{
    // A single tap of ink is a dot, and meant.
    if (_drawnByLastTap.strokes.empty())
        History::Retract(_sheet, _drawnByLastTap);
}

// Takes back the ink of both taps too, unlike a single tap, and does so before the page hears of
// the double tap.
void SheetInput::OnDoubleTapped(QPointF point)
{
    History::Retract(_sheet, _drawnByTapBefore);
    History::Retract(_sheet, _drawnByLastTap);
    emit _sheet.DoubleTapped(point);
}

} // namespace pavilune
