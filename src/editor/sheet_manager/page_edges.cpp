#include "editor/sheet_manager/page_edges.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include <algorithm>

namespace pavilune::editor {

namespace {

// Both show on light and on dark paper.
constexpr QColor BreakColor(128, 128, 128, 170);
constexpr QColor SideColor(128, 128, 128, 80);
// Above the pages, also one that is raised while its content is dragged, and below the selection's handles.
constexpr double Level = 2;

} // namespace

PageEdges::PageEdges()
{
    setZValue(Level);
    setFlag(ItemUsesExtendedStyleOption);
}

void PageEdges::SetStack(QSizeF size, int pageCount)
{
    prepareGeometryChange();
    _size = size;
    _pageCount = pageCount;
}

void PageEdges::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*)
{
    if (_pageCount == 0)
        return;
    const QRectF exposed = option->exposedRect;
    const double pixel = 1 / painter->worldTransform().m11();
    const double pageHeight = _size.height() / _pageCount;
    painter->setRenderHint(QPainter::Antialiasing, false);

    for (const double x : {0.0, _size.width() - pixel})
        painter->fillRect(QRectF(x, exposed.top(), pixel, exposed.height()), SideColor);
    const int last = std::min(_pageCount, static_cast<int>(exposed.bottom() / pageHeight) + 1);
    for (int page = std::max(1, static_cast<int>(exposed.top() / pageHeight)); page <= last; ++page)
        painter->fillRect(QRectF(0, page * pageHeight - 2 * pixel, _size.width(), 2 * pixel), BreakColor);
}

} // namespace pavilune::editor
