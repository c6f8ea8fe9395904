// A picture on a page, stretched over its source rectangle. It can be cropped, and a resize keeps its proportions.
#pragma once

#include "entities/entity.h"
#include "entities/pictures/picture_source.h"

#include <memory>

namespace pavilune {

class PictureElement;

class Picture : public Entity {
public:
    /// With a fresh id.
    explicit Picture(PictureSourcePtr source, const EntityGeometry& geometry = {});
    ~Picture() override;

    const PictureSourcePtr& Source() const { return _source; }

    QGraphicsItem& Element() const override;
    EntityPtr Clone() const override;
    std::shared_ptr<const EntitySnapshot> Snapshot() const override;
    void UpdatePoints() override;
    void Scale(const ScaleTransform& scale) override;
    void MoveResizing(QPointF delta, int vertex) override;

private:
    PictureSourcePtr _source;
    std::unique_ptr<PictureElement> _element;
};

} // namespace pavilune
