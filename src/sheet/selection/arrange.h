// Aligns and distributes the items of a selection inside the box around them, over all the pages that hold part of
// it. The selected ink of all those pages is one item. Made for one command; it records no undo step.
#pragma once

#include <QRectF>

#include <functional>
#include <vector>

namespace pavilune {

class Selection;

class Arrange {
public:
    // The anchors: how far along a rectangle a line lies.
    static constexpr double Start = 0;
    static constexpr double Center = 0.5;
    static constexpr double End = 1;

    /// Nothing is moved off the paper of the pages.
    explicit Arrange(const Selection& selection);

    /// Brings that line of every item onto that line of the box.
    void Align(Qt::Orientation axis, double anchor);
    /// Leaves equal gaps. The items at the two edges of the box stay the outermost.
    void Distribute(Qt::Orientation axis);

private:
    struct Item {
        /// In the points of the selection's page.
        QRectF rect;
        std::function<void(QPointF)> move;
    };

    /// In the order in which Distribute lays them out.
    std::vector<const Item*> Sorted(Qt::Orientation axis) const;
    void Move(const Item& item, QPointF by) const;

    const Selection& _selection;
    std::vector<Item> _items;
    QRectF _boundingRect;
};

} // namespace pavilune
