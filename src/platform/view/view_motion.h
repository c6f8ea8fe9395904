// Moves a PageView, at once or over time, and tells when it has come to rest. The view owns it.
#pragma once

#include <QPointF>
#include <QTimer>
#include <QVariantAnimation>

namespace pavilune {

class PageView;

class ViewMotion {
public:
    explicit ViewMotion(PageView& view);

    void SetMinZoom(double zoom) { _minZoom = zoom; }

    void JumpTo(QPointF offset, double zoom);
    void GlideTo(QPointF offset, double zoom);
    /// Adds to the glide that is under way, so that quick turns of the wheel add up.
    void GlideBy(QPointF distance);
    /// Scrolls on and slows down; `velocity` is in pixels a second.
    void Fling(QPointF velocity);
    void Stop();

    /// Moves what is at `from` in the viewport to `to`, and multiplies the zoom by `scale`.
    void Drag(QPointF from, QPointF to, double scale = 1);

    /// The view reports every change here, whatever caused it.
    void OnMoved();

private:
    struct Place {
        QPointF offset;
        double zoom = 1;
    };

    Place Current() const;
    double ClampZoom(double zoom) const;
    void Show(Place place);
    void Glide(Place goal, int milliseconds);

    PageView& _view;
    double _minZoom = 0.1;
    QPointF _exactOffset; ///< The scroll bars hold whole pixels, and would swallow small steps.
    bool _showing = false;
    Place _start;
    Place _goal;
    QVariantAnimation _glide;
    QTimer _rest;
};

} // namespace pavilune
