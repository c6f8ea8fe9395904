/*
 * Combines, tests and fits rectangles on top of QRectF, keeping no state.
 */
#include "base/geometry/rect_helper.h"

#include <algorithm>

namespace pavilune::RectHelper {

bool IsEmpty(const QRectF& rect)
{
    return rect.isNull();
}

QRectF Union(const QRectF& a, const QRectF& b)
{
    // QRectF::united passes over a null rectangle, so a union can start from an empty QRectF.
    return a.united(b);
}

bool IsPointInside(const QRectF& rect, QPointF point, double tolerance)
{
    return rect.left() - tolerance < point.x() && point.x() < rect.right() + tolerance &&
           rect.top() - tolerance < point.y() && point.y() < rect.bottom() + tolerance;
}

bool IsRectInsidePointToleranceBox(const QRectF& rect, QPointF point, double tolerance)
{
    // A box without size, widened by the tolerance, is the square round the point.
    const QRectF centre(point, point);
    return IsPointInside(centre, rect.topLeft(), tolerance) && IsPointInside(centre, rect.bottomRight(), tolerance);
}

QRectF Offset(const QRectF& rect, double offset)
{
    // The corner moves by the full offset even where the size stops at 1.
    return {rect.x() + offset, rect.y() + offset, std::max(rect.width() - 2 * offset, 1.0),
            std::max(rect.height() - 2 * offset, 1.0)};
}

QRectF ScaleAreaToFitIntoContainer(const QRectF& container, const QRectF& area)
{
    const bool inside = container.left() <= area.left() && area.right() <= container.right() &&
                        container.top() <= area.top() && area.bottom() <= container.bottom();
    if (inside || container.isEmpty())
        return area;

    double scale = 1;
    if (area.width() > container.width())
        scale = container.width() / area.width();
    // Tests the height as already scaled: 200 x 400 in 100 x 100 first gets 0.5, is still 200
    // high, and ends at 0.25, or 50 x 100.
    if (area.height() * scale > container.height())
        scale = container.height() / area.height();
    QRectF fitted(QPointF(), area.size() * scale);
    fitted.moveCenter(container.center());
    return fitted;
}

} // namespace pavilune::RectHelper
