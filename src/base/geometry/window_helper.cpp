/*
 * Finds the visible part of a page by mapping the viewport through the scene into page
 * coordinates, then has RectHelper fit an area into it. The zoom for a whole page is worked out
 * from sizes alone.
 */
#include "base/geometry/window_helper.h"

#include "base/geometry/rect_helper.h"
#include "base/page_metrics.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>

#include <algorithm>

namespace pavilune {
namespace {

/// The band at the top of the view that a context toolbar may cover, in screen pixels.
constexpr int CoveredBand = 60;

QRectF GetScreenRect(const QGraphicsItem& page, const QGraphicsView& view)
{
    const QRect uncovered = view.viewport()->rect().adjusted(0, CoveredBand, 0, 0);
    const QRectF seen = page.mapRectFromScene(view.mapToScene(uncovered).boundingRect());
    return seen & page.boundingRect().adjusted(RedLineOffset, 0, -RedLineOffset, 0);
}

} // namespace

QRectF FrameworkElementHelper::GetAreaOnScreen(const QGraphicsItem* page, const QRectF& area)
{
    if (!page || !page->isVisible() || !page->scene() || page->scene()->views().isEmpty())
        return area;
    // Only the scene's first view counts. With the page scrolled out of sight the visible part is
    // empty, and the area comes back unchanged.
    return RectHelper::ScaleAreaToFitIntoContainer(GetScreenRect(*page, *page->scene()->views().first()), area);
}

double WindowHelper::GetMinZoomFactor(QSizeF page, QSizeF window)
{
    constexpr double HeightShare = 0.9;
    constexpr double SideRoom = 250;
    constexpr double SmallestZoom = 0.1;
    if (page.isEmpty())
        return 1;
    // A 1000 x 2000 page in a 1250 x 1000 window gets the smaller of 0.45 and 1. A window narrower
    // than SideRoom gives a negative share, which the outer max lifts to 0.1.
    return std::max(SmallestZoom, std::min(window.height() / page.height() * HeightShare,
                                           (window.width() - SideRoom) / page.width()));
}

} // namespace pavilune
