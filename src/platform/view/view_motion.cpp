/*
 * Brings the view to a place, that is an offset and a zoom, either at once or through an animation
 * from _start to _goal. Jumps, drags and the steps of a glide all end in Show, which limits the
 * offset and sets the zoom and scroll bars as one change. OnMoved then emits ViewChanging and
 * restarts the _rest timer, so ViewChanged follows when nothing has moved for 100 ms.
 */
#include "platform/view/view_motion.h"

#include "platform/view/page_view.h"

#include <QScopedValueRollback>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace pavilune {

namespace {

constexpr int GlideMilliseconds = 200;
constexpr int RestMilliseconds = 100;
constexpr int FlingMilliseconds = 1000;
constexpr double MinFlingSpeed = 100;

} // namespace

ViewMotion::ViewMotion(PageView& view) : _view(view)
{
    _glide.setStartValue(0.0);
    _glide.setEndValue(1.0);
    _glide.setEasingCurve(QEasingCurve::OutCubic);
    QObject::connect(&_glide, &QVariantAnimation::valueChanged, &_glide, [this](const QVariant& value) {
        // A value reported while the animation is not running must not move the view.
        if (_glide.state() != QAbstractAnimation::Running)
            return;
        const double share = value.toDouble();
        Show({_start.offset + (_goal.offset - _start.offset) * share, std::lerp(_start.zoom, _goal.zoom, share)});
    });

    _rest.setSingleShot(true);
    _rest.setInterval(RestMilliseconds);
    QObject::connect(&_rest, &QTimer::timeout, &_view, &PageView::ViewChanged);
}

void ViewMotion::JumpTo(QPointF offset, double zoom)
{
    Stop();
    Show({offset, ClampZoom(zoom)});
}

void ViewMotion::GlideTo(QPointF offset, double zoom)
{
    Glide({offset, ClampZoom(zoom)}, GlideMilliseconds);
}

void ViewMotion::GlideBy(QPointF distance)
{
    // Builds on the goal, not on the place reached: two quick steps of 100 from 0 end at 200. The
    // clamp keeps steps beyond the edge from piling up, which would delay the way back.
    const Place from = _glide.state() == QAbstractAnimation::Running ? _goal : Current();
    const QPointF goal = from.offset + distance;
    const QSizeF room = _view.ScrollableSize();
    Glide({{std::clamp(goal.x(), 0.0, room.width()), std::clamp(goal.y(), 0.0, room.height())}, from.zoom},
          GlideMilliseconds);
}

void ViewMotion::Fling(QPointF velocity)
{
    if (std::hypot(velocity.x(), velocity.y()) < MinFlingSpeed)
        return;
    // The cubic curve starts at three times its mean speed, which is to be the finger's.
    const QPointF distance = velocity * (FlingMilliseconds / 1000.0) / 3;
    // At 1200 pixels a second the view runs on for 400. The goal may lie past the edge, as Show
    // limits each step.
    Glide({Current().offset + distance, _view.ZoomFactor()}, FlingMilliseconds);
}

void ViewMotion::Stop()
{
    _glide.stop();
}

void ViewMotion::Drag(QPointF from, QPointF to, double scale)
{
    Stop();
    const Place now = Current();
    // The shift that the view adds beyond its offset, as when it centres a scene smaller than
    // itself.
    const QPointF centring = _view.viewportTransform().map(QPointF()) + _view.Offset();
    // The scene point under `from`. With offset 100, `from` and `to` at 50 and no centring it is
    // 150; doubling the zoom from 1 gives offset 250, and 150 * 2 - 250 is 50 again.
    const QPointF held = (from - centring + now.offset) / now.zoom;
    const double zoom = ClampZoom(now.zoom * scale);
    Show({held * zoom - to, zoom});
}

void ViewMotion::OnMoved()
{
    if (_showing)
        return;
    _rest.start();
    emit _view.ViewChanging();
}

ViewMotion::Place ViewMotion::Current() const
{
    // While the rounded values agree, the fraction is kept, so steps of 0.4 add up. If something
    // else moved the scroll bars, their position counts.
    const bool scrolledOtherwise = _exactOffset.toPoint() != _view.Offset().toPoint();
    return {scrolledOtherwise ? _view.Offset() : _exactOffset, _view.ZoomFactor()};
}

// Where _minZoom exceeds MaxZoom, MaxZoom wins; std::clamp would be undefined there.
double ViewMotion::ClampZoom(double zoom) const
{
    // Scrolling alone never changes the zoom, even when the limit has moved past it.
    return zoom == _view.ZoomFactor() ? zoom : std::min(std::max(zoom, _minZoom), PageView::MaxZoom);
}

void ViewMotion::Show(Place place)
{
    const QTransform before = _view.viewportTransform();
    {
        // Holds back OnMoved while zoom and scroll bars change in turn, so that no half-finished
        // state is reported.
        const QScopedValueRollback oneChange(_showing, true);
        if (place.zoom != _view.ZoomFactor())
            _view.setTransform(QTransform::fromScale(place.zoom, place.zoom));
        // Read after the zoom is set, since the room to scroll depends on it.
        const QSizeF room = _view.ScrollableSize();
        _exactOffset = {std::clamp(place.offset.x(), 0.0, room.width()),
                        std::clamp(place.offset.y(), 0.0, room.height())};
        _view.horizontalScrollBar()->setValue(qRound(_exactOffset.x()));
        _view.verticalScrollBar()->setValue(qRound(_exactOffset.y()));
    }
    if (_view.viewportTransform() != before)
        OnMoved();
}

void ViewMotion::Glide(Place goal, int milliseconds)
{
    Stop();
    // Starting from the current place lets a new glide replace a running one without a jump.
    _start = Current();
    _goal = goal;
    _glide.setDuration(milliseconds);
    _glide.start();
}

} // namespace pavilune
