/*
 * Turns pointer events into ink strokes and paints them together with the finished ones. A press
 * either starts a live stroke or is emitted as unprocessed input, and that choice holds for the
 * moves and the release that follow. Finishing a stroke moves it from the live slot into the
 * container, whose signals come back here to update the tiles, the ink area and the screen.
 * Painting takes finished ink from the tiles and draws the live stroke separately, above or
 * beneath them.
 */
#include "platform/ink/ink_canvas.h"

#include "platform/ink/ink_geometry.h"
#include "platform/ink/ink_renderer.h"
#include "platform/ink/ink_stencil.h"
#include "platform/ink/ink_tiles.h"
#include "platform/ink/live_stroke.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include <algorithm>
#include <cmath>

namespace pavilune {
namespace {

/// The size of a pixel of the view in the item's units.
double PixelSize(const QGraphicsItem& item)
{
    if (!item.scene() || item.scene()->views().isEmpty())
        return 1;
    // The determinant is the area in pixels that one square unit of the item covers, so its root
    // is the scale even under rotation. At a zoom of 2 it is 4, and a pixel measures 0.5 units.
    const double area = item.deviceTransform(item.scene()->views().first()->viewportTransform()).determinant();
    return area == 0 ? 1 : 1 / std::sqrt(std::abs(area));
}

InkGuide FindGuide(const InkCanvas& canvas, QPointF start)
{
    // The larger side of the nib's reach is how far from a stencil a stroke may start and still be
    // guided. The first visible stencil that offers a guide wins.
    const QSizeF reach = InkNib(canvas.DefaultDrawingAttributes()).Reach(InkPoint::MediumPressure);
    for (const QGraphicsItem* child : canvas.childItems()) {
        const auto* stencil = dynamic_cast<const InkStencil*>(child);
        if (!stencil || !stencil->isVisible())
            continue;
        if (InkGuide guide = stencil->GuideFrom(start, std::max(reach.width(), reach.height())))
            return guide;
    }
    return {};
}

} // namespace

InkCanvas::InkCanvas(QGraphicsItem* parent)
    : QGraphicsObject(parent), _tiles(std::make_unique<InkTiles>(_container, [this] { update(); }))
{
    setFlag(ItemUsesExtendedStyleOption);
    connect(&_container, &InkStrokeContainer::Appended, this, &InkCanvas::ShowAppended);
    connect(&_container, &InkStrokeContainer::Invalidated, this, &InkCanvas::ShowInvalidated);
    connect(&_container, &InkStrokeContainer::Changed, this, &InkCanvas::ReleaseIfEmpty);
}

InkCanvas::~InkCanvas() = default;

void InkCanvas::SetSize(QSizeF size)
{
    // Must come before the new size is stored, because boundingRect depends on it and the scene
    // has to index the old bounds out first.
    prepareGeometryChange();
    _size = size;
}

QRectF InkCanvas::boundingRect() const
{
    return _size.isEmpty() ? _inkArea : QRectF({}, _size);
}

void InkCanvas::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    // Under a transform Qt may call the whole item exposed, however little of it is in the window.
    const QRectF window = painter->worldTransform().inverted().mapRect(QRectF(painter->window()));
    const QRectF exposed = option->exposedRect & window;
    painter->save();
    if (!_size.isEmpty())
        painter->setClipRect(boundingRect(), Qt::IntersectClip);

    const bool liveGoesBeneath = _live && _live->Attributes().drawAsHighlighter;
    if (liveGoesBeneath)
        PaintLiveStroke(*painter, exposed);
    // Without a widget this is a picture of the scene, whose scale is not the one to keep tiles for.
    if (!widget)
        InkRenderer::Draw(*painter, _container.Snapshot());
    else if (!_container.GetStrokes().empty())
        _tiles->Paint(*painter, exposed);
    if (_live && !liveGoesBeneath)
        PaintLiveStroke(*painter, exposed);
    painter->restore();
}

void InkCanvas::PaintLiveStroke(QPainter& painter, const QRectF& exposed) const
{
    // The fringe is counted in pixels of the view, so it is converted to item units: at a zoom of
    // 2 it is half as wide here.
    const double fringe = InkRenderer::Fringe * PixelSize(*this);
    const QRectF area = exposed & _live->Area().adjusted(-fringe, -fringe, fringe, fringe);
    InkRenderer::Draw(painter, area, _live->Points(), _live->Attributes());
}

void InkCanvas::ShowAppended(const InkSnapshot& ink)
{
    _tiles->Append(ink);
    for (const auto& stroke : ink)
        Repaint(stroke->bounds);
}

void InkCanvas::ShowInvalidated(const QRectF& area)
{
    _tiles->Invalidate(area);
    Repaint(area);
}

void InkCanvas::ReleaseIfEmpty()
{
    if (!_container.GetStrokes().empty())
        return;
    _tiles->Clear();
    // Only without a size do the bounds follow the ink area, so only then does resetting it change
    // the geometry.
    if (_size.isEmpty())
        prepareGeometryChange();
    _inkArea = {};
}

void InkCanvas::Repaint(const QRectF& area)
{
    if (area.isNull())
        return;
    // The area only grows here; erasing part of the ink leaves it as it is, and ReleaseIfEmpty
    // resets it.
    if (!_inkArea.contains(area)) {
        if (_size.isEmpty())
            prepareGeometryChange();
        _inkArea |= area;
    }
    // The view adds the two pixels that smoothed edges need.
    if (const QRectF shown = area & boundingRect(); !shown.isEmpty())
        update(shown);
}

bool InkCanvas::OnPointer(const PointerEvent& event)
{
    const bool isFinger = event.device == PointerDevice::Touch;
    switch (event.phase) {
    case PointerPhase::Press:
        return Accepts(event.device) && Press(event);
    case PointerPhase::Move:
    case PointerPhase::Release:
    case PointerPhase::Cancel:
        // Not checked against Accepts, so a drag that has begun runs to its end even if input is
        // switched off meanwhile.
        Drag(event);
        break;
    case PointerPhase::Enter:
    case PointerPhase::Hover:
        if (!Accepts(event.device))
            break;
        if (isFinger)
            _fingers.insert(event.id);
        emit UnprocessedInput(event);
        break;
    case PointerPhase::Exit:
        // A finger's exit is reported if its arrival was, even when touch has been disabled since.
        if (isFinger ? _fingers.erase(event.id) > 0 : Accepts(event.device))
            emit UnprocessedInput(event);
        break;
    }
    return false;
}

bool InkCanvas::Accepts(PointerDevice device) const
{
    return _inputEnabled && !_size.isEmpty() && (device != PointerDevice::Touch || _touchEnabled);
}

bool InkCanvas::Press(const PointerEvent& event)
{
    // In case the end of the last drag never came.
    FinishStroke();
    _passingDrag = false;
    if (_inking && !event.isEraser && !event.isRightButton) {
        StartStroke(event);
        return true;
    }
    // Cleared before the signal and read right after it, so a receiver has to call DeclinePress
    // while it handles the signal.
    _pressDeclined = false;
    emit UnprocessedInput(event);
    _passingDrag = !_pressDeclined;
    return _passingDrag;
}

void InkCanvas::Drag(const PointerEvent& event)
{
    if (_passingDrag) {
        // A release or cancel ends the passing, yet is itself still emitted below.
        _passingDrag = event.phase == PointerPhase::Move;
        emit UnprocessedInput(event);
    } else if (_live && event.phase == PointerPhase::Cancel) {
        // A finger was only on its way to a gesture, or a palm; what pen or mouse wrote is meant.
        if (event.device == PointerDevice::Touch)
            DropStroke();
        else
            FinishStroke();
    } else if (_live) {
        // Kept because FinishStroke can also be called without an event, and StrokeEnded needs one
        // to report.
        _lastInkEvent = event;
        Repaint(_live->Extend(event));
        if (event.phase == PointerPhase::Release)
            FinishStroke();
    }
}

void InkCanvas::StartStroke(const PointerEvent& event)
{
    _lastInkEvent = event;
    _live = std::make_unique<LiveStroke>(_attributes, event, PixelSize(*this), FindGuide(*this, event.position));
    Repaint(_live->Area());
    emit StrokeStarted(event);
}

void InkCanvas::FinishStroke()
{
    if (!_live)
        return;
    // Emptying the slot first makes a repeated call from a signal handler return at once.
    const InkStrokePtr stroke = std::exchange(_live, nullptr)->Finish();
    _container.AddStroke(stroke);
    _lastInkEvent.phase = PointerPhase::Release;
    emit StrokeEnded(_lastInkEvent);
    emit StrokesCollected({stroke});
}

void InkCanvas::DropStroke()
{
    // Needs a live stroke, which Drag has checked. The stroke lives until Repaint returns, so its
    // area is still valid there.
    Repaint(std::exchange(_live, nullptr)->Area());
    _lastInkEvent.phase = PointerPhase::Cancel;
    emit StrokeEnded(_lastInkEvent);
}

} // namespace pavilune
