// Aligns and distributes the items of a page's selection inside the box around them. The selected ink is one item.
// Made for one command; it records no undo step.
#pragma once

#include <QRectF>

#include <functional>
#include <vector>

namespace pavilune {

class EntityLayers;

class Arrange {
public:
    // The anchors: how far along a rectangle a line lies.
    static constexpr double Start = 0;
    static constexpr double Center = 0.5;
    static constexpr double End = 1;

    explicit Arrange(EntityLayers& page);

    /// Brings that line of every item onto that line of the box.
    void Align(Qt::Orientation axis, double anchor);
    /// Leaves equal gaps. The items at the two edges of the box stay the outermost.
    void Distribute(Qt::Orientation axis);

private:
    struct Item {
        QRectF rect;
        std::function<void(QPointF)> move;
    };

    /// In the order in which Distribute lays them out.
    std::vector<const Item*> Sorted(Qt::Orientation axis) const;

    std::vector<Item> _items;
    QRectF _boundingRect;
};

} // namespace pavilune
