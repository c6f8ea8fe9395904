// The pictures of one page, the lowest of its layers. One of them may be the page's background.
#pragma once

#include "entities/pictures/picture_source.h"
#include "sheet/layers/entity_layer.h"

namespace pavilune {

class PictureLayer : public EntityLayer {
public:
    explicit PictureLayer(QGraphicsItem* page) : EntityLayer(page) {}

    void AddBackground(PictureSourcePtr source, QSizeF pageSize);
    /// Adds the pictures of a page file. One that covers the page is its background.
    void AddLoaded(const EntityList& pictures, QSizeF pageSize);
    void SetBackgroundSize(QSizeF pageSize);

    /// The picture that alone makes up this layer and covers the page, whole and upright. Null when there is none.
    PictureSourcePtr GetBackgroundOnly() const;

private:
    QSizeF _pageSize;
};

} // namespace pavilune
