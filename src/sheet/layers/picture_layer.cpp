#include "sheet/layers/picture_layer.h"

#include "entities/pictures/picture.h"

#include <cmath>

namespace pavilune {
namespace {

bool CoversPage(const Entity& picture, QSizeF pageSize)
{
    // Page files keep no fractions.
    constexpr double Tolerance = 2;
    const QRectF rect = picture.Geometry().GetBoundingRectangle();
    return rect.x() == 0 && rect.y() == 0 && std::abs(rect.width() - pageSize.width()) < Tolerance &&
           std::abs(rect.height() - pageSize.height()) < Tolerance;
}

} // namespace

void PictureLayer::AddBackground(PictureSourcePtr source)
{
    const auto picture = std::make_shared<Picture>(std::move(source));
    picture->Geometry().SetBoundingRectangle({QPointF(), _pageSize});
    picture->SetIsBackground(true);
    Manager().Add(picture);
}

void PictureLayer::AddLoaded(const EntityList& pictures)
{
    for (const EntityPtr& picture : pictures) {
        // A second one of that size lies over the first, and must not sink under it.
        picture->SetIsBackground(!GetBackground() && CoversPage(*picture, _pageSize));
        Manager().Add(picture);
    }
}

void PictureLayer::SetPageSize(QSizeF pageSize)
{
    _pageSize = pageSize;
    if (Picture* background = GetBackground()) {
        background->Geometry().SetBoundingRectangle({QPointF(), pageSize});
        background->UpdatePoints();
    }
}

PictureSourcePtr PictureLayer::GetBackgroundOnly() const
{
    if (!Manager().HasBackgroundOnly())
        return nullptr;
    const Picture& background = *GetBackground();
    const EntityGeometry& geometry = background.Geometry();
    const bool isAsItCame = CoversPage(background, _pageSize) && !geometry.IsCropped() && !geometry.IsRotated();
    return isAsItCame ? background.Source() : nullptr;
}

Picture* PictureLayer::GetBackground() const
{
    return !Items().empty() && Items().front()->IsBackground() ? static_cast<Picture*>(Items().front().get()) : nullptr;
}

} // namespace pavilune
