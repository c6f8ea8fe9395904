// The writing pane, shown over a view that is zoomed far in: a band with a scroll zone at its end. When a stroke ends
// in the zone and the pen stays away, the view moves on along the line. SheetManager makes it, and the view's scene
// owns it.
#pragma once

#include "base/modes.h"
#include "editor/sheet_manager/sheet_scroll_viewer.h"

#include <QGraphicsObject>
#include <QTimer>

namespace pavilune {
class PageView;
}

namespace pavilune::editor {

class SheetList;
class SheetTools;
class StepButton;

class WritingArea : public QGraphicsObject {
public:
    WritingArea(PageView& view, SheetList& list, SheetTools& tools);

    /// Takes its position and direction from the settings, and shows or hides itself.
    void ApplySettings();
    /// Where a double tap leads: when it zooms in, the tapped point comes to the start of the band.
    ViewTarget GetTransf(QPointF scenePosition) const;

    QRectF boundingRect() const override { return _band | _palmGuard; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    void UpdateVisibility();
    void UpdatePosition();
    void UpdateButtonIcon();
    void TryScroll(QPointF scenePosition);

    PageView& _view;
    SheetScrollViewer _scrollViewer;
    WritingAreaPositions _position = WritingAreaPositions::Full;
    bool _reverse = false;
    QTimer _timer;

    // In the viewport.
    QRectF _band;
    QRectF _scrollZone;
    QRectF _palmGuard;
    StepButton* _scrollLeftButton;
    StepButton* _scrollRightButton;
};

} // namespace pavilune::editor
