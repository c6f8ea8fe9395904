// The paper of one page: its colour, its design and the margin lines. It lies under all of the page's content.
#pragma once

#include "setting/settings_current.h"

#include <QGraphicsItem>
#include <QImage>

namespace pavilune {

class Paper : public QGraphicsItem {
public:
    explicit Paper(QGraphicsItem* page);

    void Set(const PaperSettings& settings, const QImage& customPaper);
    void SetSize(QSizeF size);
    QColor Color() const { return _settings.backgroundColor; }
    const QImage& CustomPaper() const { return _customPaper; }

    QRectF boundingRect() const override { return {QPointF(), _size}; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    PaperSettings _settings;
    QImage _customPaper;
    QSizeF _size;
};

} // namespace pavilune
