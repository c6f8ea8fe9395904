/*
 * Starts a trace at the press, extends or redraws it at each move while the layer shows it, and
 * hands it to Selection at the release.
 */
#include "sheet/selection/capture_gesture.h"

#include "base/geometry/tap_helper.h"
#include "setting/settings.h"
#include "sheet/selection/selection.h"
#include "sheet/selection/selection_layer.h"

namespace pavilune {

CaptureGesture::CaptureGesture(Selection& selection, const PointerEvent& press)
    : _selection(selection), _layer(selection.GetSelectionLayer()), _trace({press.position})
{}

CaptureGesture::~CaptureGesture()
{
    // GetSelectionLayer gives null for a page without a scene, and the QPointer becomes null if
    // the layer is deleted during the gesture.
    if (_layer)
        _layer->SetTrace({});
}

void CaptureGesture::Move(const PointerEvent& event)
{
    // Copied, because the rectangle mode replaces the whole trace and starts the new one from this
    // corner.
    const QPointF first = _trace.first();
    const QPointF point = event.position;
    if (Settings::SelectionMode() == SelectionModes::Lasso)
        _trace << point;
    else
        _trace = QPolygonF({first, {first.x(), point.y()}, point, {point.x(), first.y()}, first});
    if (_layer)
        _layer->SetTrace(_trace);
}

void CaptureGesture::Release(const PointerEvent& event)
{
    Move(event);
    if (TapHelper::IsTap(_trace, event.zoom))
        _selection.SelectWithTap(_trace.first(), event.zoom);
    else
        _selection.SelectWithLasso(_trace);
}

} // namespace pavilune
