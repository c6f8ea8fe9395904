/*
 * Gathers what is selected as items, each a rectangle with a function that moves it, and shifts
 * them along one axis within the group's box. OffsetOf brings the rectangles of all pages into the
 * points of one page, where they can be compared. They are not brought up to date after a move, so
 * a second command needs a new Arrange.
 */
#include "sheet/selection/arrange.h"

#include "base/geometry/rect_helper.h"
#include "sheet/selection/selection.h"
#include "sheet/sheet.h"

#include <algorithm>

namespace pavilune {
namespace {

double Length(const QRectF& rect, Qt::Orientation axis)
{
    return axis == Qt::Horizontal ? rect.width() : rect.height();
}

double Line(const QRectF& rect, Qt::Orientation axis, double anchor)
{
    // A rectangle with its left at 10 and a width of 40 has its Center line at 10 + 40 * 0.5 = 30.
    return (axis == Qt::Horizontal ? rect.left() : rect.top()) + Length(rect, axis) * anchor;
}

QPointF Along(Qt::Orientation axis, double distance)
{
    return axis == Qt::Horizontal ? QPointF(distance, 0) : QPointF(0, distance);
}

} // namespace

Arrange::Arrange(const Selection& selection) : _selection(selection), _boundingRect(selection.GroupBoundingRectangle())
{
    // A page's points differ from the others' only by where the page lies, so a move is the same in all. The ink of
    // all the pages is one block, as it is on one page.
    std::vector<InkSelectionLayer*> inks;
    QRectF inkRect;
    for (Sheet* page : selection.SelectedPages()) {
        const QPointF offset = selection.OffsetOf(*page);
        for (const EntityPtr& entity : page->GetSelectedEntities())
            _items.push_back({entity->Geometry().GetAlignedBoundingRectangle().translated(offset),
                              [entity](QPointF by) { entity->Move(by); }});
        if (InkSelectionLayer& ink = page->GetStrokeLayer().Selection(); !ink.GetStrokes().empty()) {
            inks.push_back(&ink);
            inkRect = RectHelper::Union(inkRect, ink.GetBoundingRectangle().translated(offset));
        }
    }
    if (!inks.empty())
        _items.push_back({inkRect, [inks](QPointF by) {
                              for (InkSelectionLayer* ink : inks)
                                  ink->MoveSelected(by);
                          }});
}

void Arrange::Align(Qt::Orientation axis, double anchor)
{
    for (const Item& item : _items)
        Move(item, Along(axis, Line(_boundingRect, axis, anchor) - Line(item.rect, axis, anchor)));
}

void Arrange::Distribute(Qt::Orientation axis)
{
    // The gap is divided by the count less one, which would be zero for a single item.
    if (_items.size() < 2)
        return;
    double room = Length(_boundingRect, axis);
    for (const Item& item : _items)
        room -= Length(item.rect, axis);
    // In a box of 100, items of 20, 30 and 20 leave 30, so the gap is 15 and they start at 0, 35
    // and 80. The gap is negative when the items are longer than the box together.
    const double gap = room / static_cast<double>(_items.size() - 1);

    double place = Line(_boundingRect, axis, Start);
    for (const Item* item : Sorted(axis)) {
        Move(*item, Along(axis, place - Line(item->rect, axis, Start)));
        place += Length(item->rect, axis) + gap;
    }
}

void Arrange::Move(const Item& item, QPointF by) const
{
    // Items that overlap once distributed may reach beyond the box.
    item.move(_selection.KeptOnPaper(item.rect, by));
}

std::vector<const Arrange::Item*> Arrange::Sorted(Qt::Orientation axis) const
{
    const auto at = [axis](double anchor) { return [=](const Item* item) { return Line(item->rect, axis, anchor); }; };
    std::vector<const Item*> order;
    // Of items with one centre, the earlier stays the earlier.
    for (const Item& item : _items)
        order.insert(std::ranges::upper_bound(order, at(Center)(&item), {}, at(Center)), &item);

    const auto last = std::ranges::max_element(order, {}, at(End));
    // Puts the item that ends furthest last and then the one that starts first in front, while the
    // others keep their order. One that does both ends up in front. The order must not be empty
    // here, which Distribute sees to.
    std::rotate(last, last + 1, order.end());
    const auto first = std::ranges::min_element(order, {}, at(Start));
    std::rotate(order.begin(), first, first + 1);
    return order;
}

} // namespace pavilune
