/*
 * Holds a picture's geometry in the entity and a copy of it, shifted to the origin, in the element
 * that paints. UpdatePoints carries changes across, so a new geometry shows only after it has run.
 * Painting picks a level for the painter's scale, gets pixels from the shared cache and leaves the
 * drawing to DrawPictureSession.
 */
#include "entities/pictures/picture.h"

#include "entities/entity_ids.h"
#include "entities/pictures/draw_picture_session.h"
#include "entities/pictures/picture_cache.h"
#include "entities/pictures/picture_snapshot.h"

#include <QGraphicsObject>

namespace pavilune {

/// Shows a picture upright at its own origin. Entity::UpdatePoints places and turns it.
class PictureElement : public QGraphicsObject {
public:
    explicit PictureElement(PictureSourcePtr source) : _shown({}, std::move(source))
    {
        setAcceptedMouseButtons(Qt::NoButton);
    }

    void Show(const EntityGeometry& geometry)
    {
        // Has to come before _shown changes, because boundingRect() reads it and the scene must
        // still see the old area.
        prepareGeometryChange();
        const QSizeF size = geometry.GetSourceRectangle().size();
        _shown = PictureSnapshot({.p2 = {size.width(), size.height()}, .clipRectangle = geometry.clipRectangle},
                                 _shown.Source());
    }

    QRectF boundingRect() const override { return _shown.Geometry().GetBoundingRectangle(); }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget* widget) override
    {
        DrawPictureSession session(*painter);
        const int level = session.LevelFor(_shown);
        // Request may have no pixels yet; this paint then draws nothing, and the cache calls
        // update() after a decode.
        PictureCache& cache = PictureCache::Shared();
        // A window must never wait, and is painted again. Anything else is painted only this once.
        if (const auto pixels =
                widget ? cache.Request(_shown.Source(), level, *this) : cache.Get(_shown.Source(), level))
            session.Draw(_shown, *pixels);
    }

private:
    PictureSnapshot _shown;
};

// _source is declared before _element, so it is set by the time the element copies it.
Picture::Picture(PictureSourcePtr source, const EntityGeometry& geometry)
    : Entity(EntityIds::NextPictureId()),
      _source(std::move(source)),
      _element(std::make_unique<PictureElement>(_source))
{
    Geometry() = geometry;
    Picture::UpdatePoints();
}

Picture::~Picture() = default;

QGraphicsItem& Picture::Element() const
{
    return *_element;
}

EntityPtr Picture::Clone() const
{
    return std::make_shared<Picture>(_source, Geometry());
}

std::shared_ptr<const EntitySnapshot> Picture::Snapshot() const
{
    return std::make_shared<PictureSnapshot>(Geometry(), _source);
}

void Picture::UpdatePoints()
{
    Entity::UpdatePoints();
    _element->Show(Geometry());
}

void Picture::Scale(const ScaleTransform& scale)
{
    Geometry().TransformBoundingRectangle(scale.Matrix());
    UpdatePoints();
}

// Changes the geometry alone; unlike Scale, it does not run UpdatePoints.
void Picture::MoveResizing(QPointF delta, int vertex)
{
    Geometry().MoveCornerConstrained(delta, vertex);
}

} // namespace pavilune
