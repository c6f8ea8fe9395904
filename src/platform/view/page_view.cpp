#include "platform/view/page_view.h"

#include "platform/ui/theme.h"
#include "platform/view/pen_input.h"
#include "platform/view/pointer_router.h"
#include "platform/view/touch_input.h"
#include "platform/view/view_motion.h"

#include <QCoreApplication>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <cmath>
#include <limits>

namespace pavilune {

namespace {

constexpr double ZoomPerNotch = 1.15;
constexpr int FocusFrameWidth = 2;
constexpr double PixelsPerNotch = 120;
constexpr Qt::MouseButtons DrawingButtons = Qt::LeftButton | Qt::RightButton;

// Qt imitates the mouse for pen and touch, which the buttons around the view need.
bool IsImitated(const QMouseEvent& event)
{
    using Type = QInputDevice::DeviceType;
    return event.source() != Qt::MouseEventNotSynthesized || event.deviceType() == Type::Stylus ||
           event.deviceType() == Type::TouchScreen;
}

} // namespace

void PageView::ConfigureApplication()
{
    QCoreApplication::setAttribute(Qt::AA_CompressHighFrequencyEvents, false);
    QCoreApplication::setAttribute(Qt::AA_CompressTabletEvents, false);
}

PageView* PageView::Of(const QGraphicsItem* item)
{
    return item && item->scene() ? qobject_cast<PageView*>(item->scene()->parent()) : nullptr;
}

PageView::PageView(QWidget* parent)
    : QGraphicsView(parent),
      _motion(std::make_unique<ViewMotion>(*this)),
      _router(std::make_unique<PointerRouter>(*this)),
      _pen(std::make_unique<PenInput>(*this, *_router, *_motion)),
      _touch(std::make_unique<TouchInput>(*this, *_router, *_motion))
{
    // The window system's plug-in switches compression on again while the application is made.
    ConfigureApplication();

    auto* content = new QGraphicsScene(this);
    // There are few items, and they move and resize too often for an index to pay.
    content->setItemIndexMethod(QGraphicsScene::NoIndex);
    // Until there is content, Qt would otherwise let the view scroll over the overlay's items.
    content->setSceneRect(0, 0, 1, 1);
    _overlay = content->addRect({}, Qt::NoPen);
    _overlay->setFlag(QGraphicsItem::ItemHasNoContents);
    _overlay->setZValue(std::numeric_limits<double>::max());
    setScene(content);

    setFrameShape(NoFrame);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Qt copies the ink's tiles several times faster into one rectangle than into a region of many.
    setViewportUpdateMode(BoundingRectViewportUpdate);
    setTransformationAnchor(NoAnchor);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn); // A width that fits must not depend on the length.
    setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    viewport()->setAttribute(Qt::WA_AcceptTouchEvents);
    viewport()->ungrabGesture(Qt::PanGesture);
    viewport()->setMouseTracking(true);
    viewport()->setTabletTracking(true);

    connect(this, &PageView::ViewChanging, this, &PageView::PlaceOverlay);
    for (const QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()})
        connect(bar, &QScrollBar::actionTriggered, this, [this] { _motion->Stop(); });
}

PageView::~PageView()
{
    // The items go while the view is whole, since they may still call it.
    blockSignals(true);
    scene()->clear();
}

void PageView::SetContentSize(QSizeF size)
{
    setSceneRect({QPointF(), size});
    PlaceOverlay();
}

QPointF PageView::Offset() const
{
    return QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

QSizeF PageView::ScrollableSize() const
{
    return QSize(horizontalScrollBar()->maximum(), verticalScrollBar()->maximum()).expandedTo({0, 0});
}

QRectF PageView::VisibleRect() const
{
    return viewportTransform().inverted().mapRect(QRectF(viewport()->rect()));
}

QRectF PageView::ReachableRect() const
{
    return sceneRect() | VisibleRect();
}

QRect PageView::MapToAncestor(const QRectF& sceneRect, const QWidget* widget) const
{
    return mapFromScene(sceneRect).boundingRect().translated(viewport()->mapTo(widget, QPoint()));
}

void PageView::SetMinZoomFactor(double zoom)
{
    _motion->SetMinZoom(zoom);
}

void PageView::ChangeView(QPointF offset, double zoom, Animation animation)
{
    if (animation == Animation::On)
        _motion->GlideTo(offset, zoom);
    else
        _motion->JumpTo(offset, zoom);
}

bool PageView::IsDragging() const
{
    return _router->IsCaptured();
}

void PageView::CancelDrag()
{
    _router->End(PointerPhase::Cancel);
}

bool PageView::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::TabletPress || event->type() == QEvent::TouchBegin ||
        event->type() == QEvent::MouseButtonPress)
        ShowFocusFrame(false);
    switch (event->type()) {
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
        _touch->Abandon();
        _pen->Handle(*static_cast<QTabletEvent*>(event));
        break;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel: {
        const auto& touch = *static_cast<QTouchEvent*>(event);
        if (touch.deviceType() == QInputDevice::DeviceType::TouchPad)
            return false;
        _touch->Handle(touch, _pen->IsNear(std::chrono::milliseconds(touch.timestamp())));
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        if (!OnMouse(*static_cast<QMouseEvent*>(event)))
            return QGraphicsView::viewportEvent(event);
        break;
    case QEvent::Wheel:
        OnWheel(*static_cast<QWheelEvent*>(event));
        break;
    case QEvent::NativeGesture:
        OnTouchpadPinch(*static_cast<QNativeGestureEvent*>(event));
        break;
    case QEvent::ContextMenu:
        // The right button is a tool here. Only text that is being edited may have a menu.
        if (scene()->focusItem() && !IsDragging())
            return QGraphicsView::viewportEvent(event);
        break;
    case QEvent::Hide:
    case QEvent::WindowBlocked:
        // The release will not arrive, and what has been drawn is to be kept.
        _router->End(PointerPhase::Release);
        [[fallthrough]];
    case QEvent::Leave:
        _router->Leave();
        [[fallthrough]];
    default:
        return QGraphicsView::viewportEvent(event);
    }
    event->accept();
    return true;
}

void PageView::keyPressEvent(QKeyEvent* event)
{
    // What no item wants goes to the parent widget, not to the scroll bars.
    QCoreApplication::sendEvent(scene(), event);
}

void PageView::focusInEvent(QFocusEvent* event)
{
    QGraphicsView::focusInEvent(event);
    ShowFocusFrame(event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason);
}

void PageView::focusOutEvent(QFocusEvent* event)
{
    QGraphicsView::focusOutEvent(event);
    ShowFocusFrame(false);
}

void PageView::ShowFocusFrame(bool shown)
{
    if (_focusFrame == shown)
        return;
    _focusFrame = shown;
    viewport()->update();
}

void PageView::Freeze()
{
    if (_frozen.isNull())
        _frozen = viewport()->grab();
}

void PageView::Thaw()
{
    _frozen = QPixmap();
    viewport()->update();
}

void PageView::paintEvent(QPaintEvent* event)
{
    if (_frozen.isNull())
        QGraphicsView::paintEvent(event);
    else
        QPainter(viewport()).drawPixmap(0, 0, _frozen);
    if (_focusFrame) {
        QPainter painter(viewport());
        painter.setPen(QPen(Theme::Colors().accent, FocusFrameWidth));
        painter.drawRect(QRectF(viewport()->rect()).adjusted(1, 1, -1, -1));
    }
}

void PageView::resizeEvent(QResizeEvent* event)
{
    QGraphicsView::resizeEvent(event);
    PlaceOverlay();
    emit ViewportResized();
}

void PageView::scrollContentsBy(int dx, int dy)
{
    QGraphicsView::scrollContentsBy(dx, dy);
    // The frame stays where it is, while what is scrolled is copied.
    if (_focusFrame)
        viewport()->update();
    _motion->OnMoved();
}

// False for a plain hover, from which Qt takes the items' cursors and tool tips.
bool PageView::OnMouse(QMouseEvent& event)
{
    const bool pressed = _router->IsPressed(PointerDevice::Mouse);
    if (IsImitated(event) || (_router->IsPressed() && !pressed))
        return true;

    const PointerEvent pointer{.viewPosition = event.position(),
                               .isRightButton = event.buttons().testFlag(Qt::RightButton),
                               .modifiers = event.modifiers(),
                               .time = std::chrono::milliseconds(event.timestamp())};
    const Qt::MouseButtons held = event.buttons() & DrawingButtons;
    if (event.type() == QEvent::MouseButtonRelease) {
        if (!held)
            _router->Release(pointer);
    } else if (event.type() != QEvent::MouseMove) {
        if (held && held == event.button()) {
            _motion->Stop();
            _router->Press(pointer);
        }
    } else if (held) {
        _router->Move(pointer);
    } else {
        _router->End(PointerPhase::Release); // If there is a press, its release went elsewhere.
        _router->Hover(pointer);
        return false;
    }
    return true;
}

void PageView::OnWheel(const QWheelEvent& event)
{
    const QPointF notches = QPointF(event.angleDelta()) / QWheelEvent::DefaultDeltasPerStep;
    if (notches.y() != 0 && _router->Wheel(event.position(), notches.y(), event.modifiers()))
        return;

    if (event.modifiers().testFlag(Qt::ControlModifier)) {
        if (_zoomEnabled)
            _motion->Drag(event.position(), event.position(), std::pow(ZoomPerNotch, notches.y()));
    } else if (!_scrollEnabled) {
        return;
    } else if (!event.pixelDelta().isNull() && event.deviceType() == QInputDevice::DeviceType::TouchPad) {
        _motion->Drag(event.position(), event.position() + event.pixelDelta());
    } else {
        const bool sideways = event.modifiers().testFlag(Qt::ShiftModifier);
        _motion->GlideBy((sideways ? notches.transposed() : notches) * -PixelsPerNotch);
    }
}

void PageView::OnTouchpadPinch(const QNativeGestureEvent& event)
{
    if (event.gestureType() == Qt::ZoomNativeGesture && _zoomEnabled)
        _motion->Drag(event.position(), event.position(), 1 + event.value());
}

void PageView::PlaceOverlay()
{
    _overlay->setTransform(viewportTransform().inverted());
}

} // namespace pavilune
