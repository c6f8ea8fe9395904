// The stroke under the pen. It turns the pointer's samples into points: steadied, or led along a stencil's edge.
// Its canvas owns it from the press to the release.
#pragma once

#include "platform/ink/ink_stencil.h"
#include "platform/ink/ink_stroke.h"
#include "platform/view/pointer_event.h"

#include <chrono>

namespace pavilune {

class LiveStroke {
public:
    /// `pixel` is the size of a pixel of the view in the canvas's units. `guide` may be empty.
    LiveStroke(const InkDrawingAttributes& attributes, const PointerEvent& press, double pixel, InkGuide guide);

    /// Takes a move or the release, and returns the area that has to be repainted.
    QRectF Extend(const PointerEvent& event);
    InkStrokePtr Finish() const;

    const InkPoints& Points() const { return _points; }
    const InkDrawingAttributes& Attributes() const { return _attributes; }
    /// Around all that the stroke has ever covered.
    const QRectF& Area() const { return _area; }

private:
    void SteadyLastButOne();

    InkDrawingAttributes _attributes;
    InkGuide _guide;
    double _pixel;
    qint64 _started;
    std::chrono::milliseconds _pressTime;
    std::chrono::milliseconds _lastTime;
    InkPoints _points;
    QRectF _area;
};

} // namespace pavilune
