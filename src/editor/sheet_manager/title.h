// The box at the top of a note's first page that invites a handwritten title. The page that shows it owns it.
#pragma once

#include <QGraphicsObject>

namespace pavilune::editor {

class Title : public QGraphicsObject {
public:
    /// The band, from the top of the page, in which handwriting is taken for the title.
    static constexpr double BandHeight = 165;

    void SetPageWidth(double width);

    QRectF boundingRect() const override { return {0, 0, _pageWidth, BandHeight}; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    double _pageWidth = 0;
};

} // namespace pavilune::editor
