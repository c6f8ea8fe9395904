/*
 * Shows the pane while the view is zoomed to more than twice its fit, and scrolls along the line
 * once a stroke has ended in the scroll zone. Settings and view signals lead to UpdateVisibility,
 * which lays out the band, zone, guard and buttons while the pane is visible. The end of a stroke
 * goes through TryScroll to a single-shot timer, which a press or a view change stops before it
 * fires. The rectangles are in viewport pixels, while strokes and taps arrive in scene coordinates
 * and have to be mapped or scaled first.
 */
#include "editor/sheet_manager/writing_area.h"

#include "base/page_metrics.h"
#include "editor/sheet_manager/sheet_list.h"
#include "editor/sheet_manager/sheet_tools.h"
#include "editor/sheet_manager/step_button.h"
#include "platform/ui/glyph.h"
#include "platform/ui/theme.h"
#include "platform/view/page_view.h"
#include "setting/settings.h"
#include "sheet/sheet.h"

#include <QPainter>

#include <chrono>
#include <cmath>

namespace pavilune::editor {

namespace {

constexpr std::chrono::milliseconds ScrollDelay{450};
/// Relative to the fit zoom.
constexpr double ShownAboveZoom = 2;
/// In page units: a little more than what stays in sight after a step.
constexpr double ZoneWidth = RedLineOffset + 30;
// In pixels of the view.
constexpr double BandHeight = 6 * LineHeight;
constexpr double PalmGuardHeight = 800;

/// Over the ruler, which would take the presses on the buttons.
constexpr double Depth = 1;

QColor Faded(QColor color, float alpha)
{
    color.setAlphaF(alpha);
    return color;
}

} // namespace

WritingArea::WritingArea(PageView& view, SheetList& list, SheetTools& tools)
    : QGraphicsObject(view.Overlay()),
      _view(view),
      _scrollViewer(view),
      _scrollLeftButton(new StepButton(this)),
      _scrollRightButton(new StepButton(this))
{
    setZValue(Depth);
    _scrollLeftButton->SetLook(Glyph::Back, "WritingArea/Left");
    connect(_scrollLeftButton, &StepButton::Clicked, this, [this] { _scrollViewer.ScrollLeft(LineHeight); });
    connect(_scrollRightButton, &StepButton::Clicked, this, [this] { _scrollViewer.ScrollRight(LineHeight); });

    _timer.setSingleShot(true);
    _timer.setInterval(ScrollDelay);
    // The direction is read when the timer fires, not when it starts.
    connect(&_timer, &QTimer::timeout, this,
            [this] { _reverse ? _scrollViewer.ScrollLeft(LineHeight) : _scrollViewer.ScrollRight(LineHeight); });
    // A page is watched from its creation on, so the pane has to exist before the list makes its
    // pages.
    connect(&list, &SheetList::PageCreated, this, [this](Sheet* sheet) {
        connect(sheet, &Sheet::StrokeEnded, this, [this, sheet](QPointF at) { TryScroll(sheet->mapToScene(at)); });
    });
    // The page must not move under the next stroke, nor under any other press.
    connect(&view, &PageView::PointerSeen, this, [this](const PointerEvent& event) {
        if (event.phase == PointerPhase::Press)
            _timer.stop();
    });
    connect(&view, &PageView::ViewChanging, &_timer, &QTimer::stop);

    connect(&view, &PageView::ViewChanging, this, &WritingArea::UpdateVisibility);
    connect(&view, &PageView::ViewportResized, this, &WritingArea::UpdateVisibility);
    connect(&tools, &SheetTools::InkInputModeApplied, this, &WritingArea::ApplySettings);
    ApplySettings();
}

void WritingArea::ApplySettings()
{
    // Position and direction are kept until the next call, while UpdateVisibility and GetTransf
    // read afresh whether the pane is on at all.
    _position = Settings::WritingAreaPosition();
    _reverse = Settings::ReverseDirection();
    UpdateVisibility();
}

ViewTarget WritingArea::GetTransf(QPointF scenePosition) const
{
    ViewTarget target = _scrollViewer.GetTransf(scenePosition);
    if (_scrollViewer.ZoomToFit() || !Settings::WritingArea())
        return target;

    // Offsets are in pixels at the target zoom, so the point and the distances are scaled first.
    // At zoom 3 a tap at x = 100 lies at 300, and taking off the margin leaves it that far from
    // the left edge. In reverse it ends up as far from the right edge. With the band at the top,
    // the point comes one line below the view's top; with the band at the bottom, one line above
    // the view's bottom. Full keeps the target's own height.
    const QPointF tapped = scenePosition * target.zoom;
    const double margin = RedLineOffset * target.zoom;
    const double line = LineHeight * target.zoom;
    target.offset.setX(_reverse ? tapped.x() + margin - _view.width() : tapped.x() - margin);
    if (_position == WritingAreaPositions::TopPalmGuard)
        target.offset.setY(tapped.y() - line);
    else if (_position != WritingAreaPositions::Full)
        target.offset.setY(tapped.y() + line - _view.height());
    return target;
}

void WritingArea::UpdateVisibility()
{
    // Without the test for a positive fit, a fit of 0 would let any zoom pass. With a fit of 0.5
    // the pane shows above zoom 1, and at exactly 1 it stays hidden.
    const double fit = _scrollViewer.FitZoom();
    setVisible(fit > 0 && _view.ZoomFactor() > ShownAboveZoom * fit && Settings::WritingArea());
    if (isVisible()) {
        UpdatePosition();
        UpdateButtonIcon();
    }
    // A hidden pane keeps the guard of its last layout, so the view has to be given an empty one
    // instead.
    _view.SetPalmGuard(isVisible() ? _palmGuard : QRectF());
}

void WritingArea::UpdatePosition()
{
    // Has to come before the band and the guard change: boundingRect is made of them, and the
    // scene must learn of the old area first.
    prepareGeometryChange();
    const QRectF viewport = _view.viewport()->rect();
    _band = viewport;
    _palmGuard = {};
    if (_position == WritingAreaPositions::TopPalmGuard) {
        _band.setHeight(BandHeight);
        _palmGuard = {0, _band.bottom(), viewport.width(), PalmGuardHeight};
    } else if (_position != WritingAreaPositions::Full) {
        // setTop leaves the bottom edge in place, so the band becomes BandHeight high. The guard
        // above it may reach past the view: with the band's top at 700 it runs from -100 to 700.
        _band.setTop(viewport.bottom() - BandHeight);
        if (_position == WritingAreaPositions::BottomPalmGuard)
            _palmGuard = {0, _band.top() - PalmGuardHeight, viewport.width(), PalmGuardHeight};
    }

    // The zone is measured in page units and so grows with the zoom. Whole pixels keep its dashed
    // edge sharp.
    const double zoneWidth = std::round(_view.ZoomFactor() * ZoneWidth);
    _scrollZone = {_reverse ? 0 : _band.right() - zoneWidth, _band.top(), zoneWidth, _band.height()};
    _scrollLeftButton->Place(_band.topLeft(), _band.height());
    _scrollRightButton->Place(_band.topRight() - QPointF(StepButton::Width, 0), _band.height());
}

void WritingArea::UpdateButtonIcon()
{
    if (_scrollViewer.NewLine())
        _scrollRightButton->SetLook(Glyph::NewLine, "WritingArea/NewLine");
    else
        _scrollRightButton->SetLook(Glyph::Forward, "WritingArea/Right");
}

void WritingArea::TryScroll(QPointF scenePosition)
{
    // Only the zone's inner edge and its top are tested, so a stroke that runs out past the far
    // side counts too. Starting a running timer restarts it, so the delay is counted from the last
    // such stroke.
    const QPointF point = mapFromScene(scenePosition);
    const bool reachesZone = _reverse ? point.x() < _scrollZone.right() : point.x() > _scrollZone.left();
    if (isVisible() && reachesZone && point.y() > _scrollZone.top())
        _timer.start();
}

void WritingArea::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const Theme::Palette& colors = Theme::Colors();
    painter->fillRect(_palmGuard, Faded(colors.mutedText, 0.14F));
    painter->fillRect(_scrollZone, Faded(colors.accent, 0.08F));

    // Half a pixel inward, a pen one pixel wide fills a single column: a zone that starts at 900
    // gets its line at 900.5, covering 900 to 901.
    const double zoneEdge = _reverse ? _scrollZone.right() - 0.5 : _scrollZone.left() + 0.5;
    painter->setPen(QPen(Faded(colors.accent, 0.5F), 1, Qt::DashLine));
    painter->drawLine(QLineF(zoneEdge, _band.top(), zoneEdge, _band.bottom()));
    if (_position == WritingAreaPositions::Full)
        return;
    const double bandEdge = _position == WritingAreaPositions::TopPalmGuard ? _band.bottom() - 2 : _band.top();
    painter->fillRect(QRectF(0, bandEdge, _band.width(), 2), Faded(colors.accent, 0.7F));
}

} // namespace pavilune::editor
