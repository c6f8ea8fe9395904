// What part of a page the user sees, and the zoom at which a whole page fits.
#pragma once

#include <QRectF>

class QGraphicsItem;

namespace pavilune {

namespace FrameworkElementHelper {

/// Brings `area`, in the page's coordinates, into the part of `page` that its view shows between the margins.
/// A page that no view shows leaves the area as it is.
QRectF GetAreaOnScreen(const QGraphicsItem* page, const QRectF& area);

} // namespace FrameworkElementHelper

namespace WindowHelper {

double GetMinZoomFactor(QSizeF page, QSizeF window);

} // namespace WindowHelper

} // namespace pavilune
