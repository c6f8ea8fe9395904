// The pictures of one page, the lowest of its layers. One of them may be the page's background.
#pragma once

#include "entities/pictures/picture_source.h"
#include "sheet/layers/entity_layer.h"

namespace pavilune {

class Picture;

class PictureLayer : public EntityLayer {
public:
    explicit PictureLayer(QGraphicsItem* page) : EntityLayer(page) {}

    /// The picture is fitted into the page, in its own proportions, and centred.
    void AddBackground(PictureSourcePtr source);
    /// Adds the pictures of a page file. One that lies where a background would, or covers the page, is its
    /// background.
    void AddLoaded(const EntityList& pictures);
    /// The background follows it.
    void SetPageSize(QSizeF pageSize);

    /// The picture that alone makes up this layer and lies where AddBackground put it, whole and upright. Null when
    /// there is none.
    PictureSourcePtr GetBackgroundOnly() const;
    bool HasBackground() const { return GetBackground(); }

private:
    Picture* GetBackground() const;

    QSizeF _pageSize;
};

} // namespace pavilune
