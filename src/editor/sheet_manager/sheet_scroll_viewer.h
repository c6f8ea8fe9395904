// The editor's calculations on the view of the pages: which page is where, and where to go for a page, a line or a
// double tap. It keeps no state, so anybody may make one over the view.
#pragma once

#include <QColor>
#include <QPointF>

namespace pavilune {
class PageView;
}

namespace pavilune::editor {

struct ViewTarget {
    /// In zoomed pixels.
    QPointF offset;
    double zoom = 1;
};

class SheetScrollViewer {
public:
    explicit SheetScrollViewer(PageView& view) : _view(view) {}

    /// The window's width, less the scroll bar.
    double WindowWidth() const;
    double ZoomFactor() const;
    /// The zoom at which the page is as wide as the window less `panelWidth`.
    double FitZoom(double panelWidth = 0) const;

    /// The grey that goes with this paper.
    void SetBackground(const QColor& paper);
    void UpdateMinZoom();

    // Neither index is clamped.
    /// The page whose top edge is nearest to the top of the viewport.
    int GetCurrentIndex() const;
    /// The page under a point of the viewport.
    int FindPageIndex(QPointF viewPosition) const;
    /// Never for a note that fits into the viewport.
    bool IsScrolledToEnd() const;

    // These also go back to the left edge.
    void ScrollToPage(int index);
    void ScrollPageUp();
    void ScrollPageDown();
    /// Animated; a positive `delta` scrolls up.
    void Scroll(double delta);
    void FitWidth(double zoom, bool toTop);

    /// Whether the view is zoomed away from FitZoom, so that a double tap goes back to it.
    bool ZoomToFit() const;
    /// Where a double tap at this point of the scene leads.
    ViewTarget GetTransf(QPointF scenePosition) const;
    void Transform(const ViewTarget& target);

    // The steps of the writing pane. At the end of a line they go on with the next, `lineHeight` page units lower.
    /// Whether the view is at the end of the line, so that ScrollRight begins the next.
    bool NewLine() const;
    void ScrollRight(double lineHeight);
    void ScrollLeft(double lineHeight);

private:
    double ZoomedPageHeight() const;
    double ScrollAmount() const;
    void Pan(double x, double y);

    PageView& _view;
};

} // namespace pavilune::editor
