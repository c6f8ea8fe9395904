// The hairlines round and between the pages, which lie edge to edge. The scene owns it.
#pragma once

#include <QGraphicsItem>

namespace pavilune::editor {

class PageEdges : public QGraphicsItem {
public:
    PageEdges();

    void SetStack(QSizeF size, int pageCount);

    QRectF boundingRect() const override { return {QPointF(), _size}; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QSizeF _size;
    int _pageCount = 0;
};

} // namespace pavilune::editor
