// The view that scrolls and zooms over a scene of its own, and hands pen, touch and mouse to the scene's
// PointerTarget items. Offsets and scrollable sizes are in zoomed pixels; the content starts at the scene's origin.
#pragma once

#include "platform/view/pointer_event.h"

#include <QGraphicsView>
#include <QPixmap>

#include <memory>

class QNativeGestureEvent;

namespace pavilune {

class PenInput;
class PointerRouter;
class TouchInput;
class ViewMotion;

class PageView : public QGraphicsView {
    Q_OBJECT

public:
    enum class Animation { Off, On };

    static constexpr double MaxZoom = 10;

    /// Call before the application object is made: every point of a stroke is then delivered.
    static void ConfigureApplication();

    /// The view that shows `item`, or null.
    static PageView* Of(const QGraphicsItem* item);

    explicit PageView(QWidget* parent = nullptr);
    ~PageView() override;

    /// The unzoomed size of what can be scrolled to. Content narrower than the viewport is centred.
    void SetContentSize(QSizeF size);

    /// The parent for items that stay in place above the content. Its coordinates are the viewport's.
    QGraphicsItem* Overlay() const { return _overlay; }

    double ZoomFactor() const { return transform().m11(); }
    QPointF Offset() const;
    QSizeF ScrollableSize() const;
    /// The part of the scene that the viewport shows.
    QRectF VisibleRect() const;
    /// What the viewport can come to show: all that it scrolls to, and the margin beside content narrower than it.
    QRectF ReachableRect() const;
    /// Where `sceneRect` shows, in the coordinates of `widget`, an ancestor of the view. The part outside the
    /// viewport, too.
    QRect MapToAncestor(const QRectF& sceneRect, const QWidget* widget) const;

    void SetMinZoomFactor(double zoom);
    /// Both values are clamped. Without animation the view has moved on return; it settles a moment later.
    void ChangeView(QPointF offset, double zoom, Animation animation = Animation::Off);

    /// These switch off what the user does with wheel and fingers; ChangeView always works.
    void SetScrollEnabled(bool enabled) { _scrollEnabled = enabled; }
    void SetZoomEnabled(bool enabled) { _zoomEnabled = enabled; }
    bool IsScrollEnabled() const { return _scrollEnabled; }
    bool IsZoomEnabled() const { return _zoomEnabled; }

    /// A finger that comes down in this part of the viewport is a resting hand: it does not count at all.
    void SetPalmGuard(const QRectF& area) { _palmGuard = area; }
    QRectF PalmGuard() const { return _palmGuard; }

    /// While frozen, the viewport shows the picture that it showed when it froze, and draws nothing anew: for content
    /// that is still coming and would take long to draw.
    void Freeze();
    void Thaw();

    /// True while a target holds a press.
    bool IsDragging() const;
    /// Sends Cancel to the target that holds a press, if there is one.
    void CancelDrag();

signals:
    /// After every step of a scroll or zoom.
    void ViewChanging();
    /// Once the view has come to rest.
    void ViewChanged();
    void ViewportResized();
    /// Every pointer event, before any target gets it; `position` is the viewport's. Enter and Exit are the view's.
    void PointerSeen(const pavilune::PointerEvent& event);
    /// A press and release at one place that no target took. The second of two quick ones is the double tap.
    void Tapped(QPointF scenePosition);
    void DoubleTapped(QPointF scenePosition);

protected:
    bool viewportEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    bool OnMouse(QMouseEvent& event);
    void OnWheel(const QWheelEvent& event);
    void OnTouchpadPinch(const QNativeGestureEvent& event);
    void PlaceOverlay();
    /// Shows the focus frame, which only a focus that came by the keyboard has.
    void ShowFocusFrame(bool shown);

    QGraphicsItem* _overlay = nullptr;
    QRectF _palmGuard;
    QPixmap _frozen;
    bool _scrollEnabled = true;
    bool _zoomEnabled = true;
    bool _focusFrame = false;
    std::unique_ptr<ViewMotion> _motion;
    std::unique_ptr<PointerRouter> _router;
    std::unique_ptr<PenInput> _pen;
    std::unique_ptr<TouchInput> _touch;
};

} // namespace pavilune
