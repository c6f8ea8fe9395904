/*
 * Holds one page's paper settings, custom image and size, and paints them through DrawPaper.
 */
#include "sheet/paper.h"

#include "rendering/page_paper.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>

namespace pavilune {

Paper::Paper(QGraphicsItem* page) : QGraphicsItem(page), _settings(SettingsCurrent::Paper())
{
    // Without this flag exposedRect is the whole bounding rectangle, and paint's clip would spare
    // nothing.
    setFlag(ItemUsesExtendedStyleOption);
}

void Paper::Set(const PaperSettings& settings, const QImage& customPaper)
{
    _settings = settings;
    _customPaper = customPaper;
    update();
}

void Paper::SetSize(QSizeF size)
{
    // Has to come before the new size, because boundingRect reads _size.
    prepareGeometryChange();
    _size = size;
}

void Paper::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*)
{
    painter->save();
    // The clip lets the design leave out what is not being repainted.
    painter->setClipRect(option->exposedRect, Qt::IntersectClip);
    DrawPaper(*painter, _size, _settings, _customPaper);
    painter->restore();
}

} // namespace pavilune
