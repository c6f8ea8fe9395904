/*
 * Places pictures on a page and tells by position which of them is the background. A new
 * background gets the rectangle from FittedRect; a loaded picture is compared with that rectangle
 * and with the whole page. Both use _pageSize, so SetPageSize has to come before any picture is
 * added. The background is looked up as the front item of the layer, and follows later changes of
 * the page size.
 */
#include "sheet/layers/picture_layer.h"

#include "entities/pictures/picture.h"

#include <cmath>

namespace pavilune {
namespace {

/// As large as the page lets it be, in its own proportions, and in the middle. Page files keep no fractions.
QRectF FittedRect(const PictureSource& source, QSizeF pageSize)
{
    // Without a width or a height there are no proportions to keep, so the picture takes the whole
    // page.
    if (source.PixelSize().isEmpty())
        return {QPointF(), pageSize};
    // For example, 400 by 200 pixels on a page of 1000 by 1500 become 1000 by 500 with the corner
    // at (0, 500).
    const QSizeF size = QSizeF(source.PixelSize()).scaled(pageSize, Qt::KeepAspectRatio);
    const QPointF corner((pageSize.width() - size.width()) / 2, (pageSize.height() - size.height()) / 2);
    return QRectF(corner, size).toRect();
}

bool IsNear(const QRectF& rect, const QRectF& wanted)
{
    // Wide enough to absorb the rounding to whole numbers. An edge that is off by 1.9 still
    // matches, one that is off by 2 does not.
    constexpr double Tolerance = 2;
    return std::abs(rect.left() - wanted.left()) < Tolerance && std::abs(rect.top() - wanted.top()) < Tolerance &&
           std::abs(rect.right() - wanted.right()) < Tolerance && std::abs(rect.bottom() - wanted.bottom()) < Tolerance;
}

/// Older versions stretched a background over the page, and pages saved then keep it so.
bool CoversPage(const Entity& picture, QSizeF pageSize)
{
    return IsNear(picture.Geometry().GetBoundingRectangle(), {QPointF(), pageSize});
}

bool IsFitted(const Picture& picture, QSizeF pageSize)
{
    return IsNear(picture.Geometry().GetBoundingRectangle(), FittedRect(*picture.Source(), pageSize));
}

bool IsBackgroundOf(const Entity& entity, QSizeF pageSize)
{
    const auto* picture = dynamic_cast<const Picture*>(&entity);
    return picture && (IsFitted(*picture, pageSize) || CoversPage(*picture, pageSize));
}

} // namespace

void PictureLayer::AddBackground(PictureSourcePtr source)
{
    const auto picture = std::make_shared<Picture>(std::move(source));
    // The source has been moved into the picture, so it is read back from there.
    picture->Geometry().SetBoundingRectangle(FittedRect(*picture->Source(), _pageSize));
    picture->SetIsBackground(true);
    Manager().Add(picture);
}

void PictureLayer::AddLoaded(const EntityList& pictures)
{
    for (const EntityPtr& picture : pictures) {
        // A second one of that size lies over the first, and must not sink under it.
        picture->SetIsBackground(!GetBackground() && IsBackgroundOf(*picture, _pageSize));
        Manager().Add(picture);
    }
}

void PictureLayer::SetPageSize(QSizeF pageSize)
{
    Picture* background = GetBackground();
    if (!background) {
        _pageSize = pageSize;
        return;
    }
    // Judged against the old page size, so it must precede the assignment below. A picture with
    // the page's own proportions both covers and fits; it counts as fitted and keeps its
    // proportions on the new page.
    const bool stretched = CoversPage(*background, _pageSize) && !IsFitted(*background, _pageSize);
    _pageSize = pageSize;
    background->Geometry().SetBoundingRectangle(stretched ? QRectF(QPointF(), pageSize)
                                                          : FittedRect(*background->Source(), pageSize));
    background->UpdatePoints();
}

PictureSourcePtr PictureLayer::GetBackgroundOnly() const
{
    if (!Manager().HasBackgroundOnly())
        return nullptr;
    const Picture& background = *GetBackground();
    const EntityGeometry& geometry = background.Geometry();
    // A stretched background fails IsFitted unless it has the page's proportions, and so yields
    // null.
    const bool isAsItCame = IsFitted(background, _pageSize) && !geometry.IsCropped() && !geometry.IsRotated();
    return isAsItCame ? background.Source() : nullptr;
}

Picture* PictureLayer::GetBackground() const
{
    // AddBackground and AddLoaded set the flag on nothing but a Picture, and the cast relies on
    // that.
    return !Items().empty() && Items().front()->IsBackground() ? static_cast<Picture*>(Items().front().get()) : nullptr;
}

} // namespace pavilune
