/*
 * Turns a vertical drag into a distance in page units and paints the gap it opens. The start is
 * kept in the scene and the pointer in the viewport, and whenever either moves against the other
 * the distance is worked out anew. A start never exists without a pointer position, which StartY
 * and Distance rely on. A drag begins with Started and finishes with either Ended or Cancelled.
 */
#include "editor/sheet_manager/spacer.h"

#include "editor/sheet_manager/sheet_scroll_viewer.h"
#include "platform/ui/theme.h"
#include "platform/view/page_view.h"

#include <QPainter>

#include <cmath>
#include <utility>

namespace pavilune::editor {

namespace {

constexpr double LineWidth = 2;
constexpr float GapOpacity = 0.1F;
constexpr double PixelsPerNotch = 120;

} // namespace

Spacer::Spacer(PageView& view) : QGraphicsObject(view.Overlay()), _view(view)
{
    hide();
    // The bounding rectangle is _area itself, so the scene must be told before it changes.
    connect(&view, &PageView::ViewportResized, this, [this] {
        prepareGeometryChange();
        _area = _view.viewport()->rect();
    });
    connect(&view, &PageView::ViewChanging, this, [this] {
        // The pointer may rest while the view scrolls beneath it. Following the same position
        // again reports the distance that has changed all the same.
        if (_start)
            Follow(*_pointerY);
    });
}

void Spacer::Enable()
{
    Cancel();
    show();
}

void Spacer::Disable()
{
    Cancel();
    hide();
}

bool Spacer::OnPointer(const PointerEvent& event)
{
    switch (event.phase) {
    case PointerPhase::Press:
        // Done before the start is set, so that no Moved goes out ahead of Started.
        Follow(event.position.y());
        _start = event.scenePosition;
        emit Started(*_start);
        break;
    case PointerPhase::Enter:
    case PointerPhase::Hover:
    case PointerPhase::Move:
        Follow(event.position.y());
        break;
    case PointerPhase::Release:
        if (_start) {
            _pointerY = event.position.y();
            // Measured while the start is still there. The start is then cleared before Disable,
            // whose Cancel would otherwise report a finished drag as cancelled.
            const double distance = Distance();
            _start.reset();
            Disable();
            emit Ended(distance);
        }
        break;
    case PointerPhase::Cancel:
    case PointerPhase::Exit:
        Cancel();
        break;
    }
    return true;
}

bool Spacer::OnWheel(const WheelTurn& turn)
{
    SheetScrollViewer(_view).Scroll(turn.notches * PixelsPerNotch);
    return true;
}

void Spacer::Follow(double pointerY)
{
    // Called before and after the change, to repaint both the place the lines leave and the one
    // they take.
    UpdateLines();
    _pointerY = pointerY;
    UpdateLines();
    if (_start)
        emit Moved(Distance());
}

void Spacer::Cancel()
{
    UpdateLines();
    _pointerY.reset();
    // Cleared before the signal, so one drag is cancelled at most once.
    if (std::exchange(_start, std::nullopt))
        emit Cancelled();
}

double Spacer::StartY() const
{
    // Without a drag both lines fall together at the pointer.
    return _start ? mapFromScene(*_start).y() : *_pointerY;
}

// In whole pixels of the view, so that a tap moves nothing.
double Spacer::Distance() const
{
    // A drag of 90 pixels at zoom 1.5 gives 60 units; one of 0.4 pixels rounds to 0.
    return std::round(*_pointerY - StartY()) / _view.ZoomFactor();
}

void Spacer::UpdateLines()
{
    if (!_pointerY)
        return;
    const QRectF gap(QPointF(0, StartY()), QPointF(_area.width(), *_pointerY));
    // An upward drag gives a negative height, hence normalized. The margin covers the half of a
    // line that lies outside the gap and the rounding in paint.
    update(gap.normalized().adjusted(0, -LineWidth, 0, LineWidth));
}

void Spacer::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (!_pointerY)
        return;
    const double start = std::round(StartY());
    const double end = std::round(*_pointerY);
    QColor tint = Theme::Colors().accent;
    tint.setAlphaF(GapOpacity);
    painter->fillRect(QRectF(0, start, _area.width(), end - start).normalized(), tint);

    QPen dashed(Theme::Colors().accent, LineWidth, Qt::CustomDashLine, Qt::FlatCap);
    // Counted in pen widths: at width 2, dashes of 10 and spaces of 6.
    dashed.setDashPattern({5, 3});
    painter->setPen(dashed);
    for (const double y : {start, end})
        painter->drawLine(QLineF(0, y, _area.width(), y));
}

} // namespace pavilune::editor
