/*
 * Finds where a page's saved picture lies, and clears from it what live content covers. The
 * content is painted onto a transparent image of the same size, the painted pixels are widened
 * into a mask, and the picture becomes transparent under that mask. This runs on a worker, and a
 * failure there gives back the picture unchanged.
 */
#include "sheet/stand_in_picture.h"

#include "entities/loader/png_loader.h"
#include "platform/error.h"
#include "platform/imaging/imaging.h"
#include "services/logging.h"

#include <QPainter>

#include <algorithm>
#include <vector>

namespace pavilune::StandInPicture {
namespace {

/// In pixels. A page file stores places cut to whole units, so the content drawn now may lie up to one pixel off
/// its likeness, whose smoothed edges reach one more.
constexpr int Margin = 2;

/// Each pixel of `drawn` that anything covers, and those up to Margin pixels from it, row by row.
std::vector<bool> CoveredBy(const QImage& drawn)
{
    const int width = drawn.width(), height = drawn.height();
    std::vector<bool> across(size_t(width) * size_t(height));
    // Spreading along rows and then down columns marks a full square: a single pixel at (10, 10)
    // marks columns 8 to 12 here, then rows 8 to 12 below, 25 pixels in all.
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            if (qAlpha(row[x]) == 0)
                continue;
            for (int near = std::max(0, x - Margin); near <= std::min(width - 1, x + Margin); ++near)
                across[size_t(y) * width + near] = true;
        }
    }
    // A second buffer, since marks added to `across` itself would be spread again by the rows
    // after them.
    std::vector<bool> covered(across.size());
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (!across[size_t(y) * width + x])
                continue;
            for (int near = std::max(0, y - Margin); near <= std::min(height - 1, y + Margin); ++near)
                covered[size_t(near) * width + x] = true;
        }
    }
    return covered;
}

PictureSourcePtr WithoutContent(const PictureSourcePtr& picture, QRect place, const EntitySnapshots& content)
{
    QImage pixels = picture->Decode(0).convertToFormat(QImage::Format_ARGB32);
    if (pixels.isNull() || pixels.size() != place.size())
        return picture;
    QImage drawn(pixels.size(), QImage::Format_ARGB32);
    if (drawn.isNull())
        throw Error("There is not enough memory to show the page.");
    drawn.fill(Qt::transparent);
    {
        QPainter painter(&drawn);
        painter.setRenderHint(QPainter::Antialiasing);
        // Content paints in page coordinates: with the place at (100, 40), the page's point (110,
        // 45) lands on pixel (10, 5).
        painter.translate(-place.topLeft());
        for (const auto& entity : content)
            entity->Paint(painter);
    }
    const std::vector<bool> covered = CoveredBy(drawn);
    for (int y = 0; y < pixels.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(pixels.scanLine(y));
        for (int x = 0; x < pixels.width(); ++x) {
            if (covered[size_t(y) * pixels.width() + x])
                row[x] = qRgba(0, 0, 0, 0);
        }
    }
    return PictureSource::FromBytes(Imaging::EncodePng(pixels));
}

} // namespace

QRect PlaceOf(const LoadedPage& page, QSizeF pageSize)
{
    const QSizeF size = page.pagePicture->PixelSize();
    QRectF content;
    for (const EntityList* entities : {&page.pictures, &page.shapes, &page.texts}) {
        for (const EntityPtr& entity : *entities)
            content |= entity->GetDrawnRectangle();
    }
    // The upper bound never falls below 0, which std::clamp needs, so a picture larger than the
    // page starts at 0. On a page 800 wide, a picture 300 wide whose content begins at 650 is put
    // at 500.
    const QPointF guess(std::clamp(content.left(), 0.0, std::max(0.0, pageSize.width() - size.width())),
                        std::clamp(content.top(), 0.0, std::max(0.0, pageSize.height() - size.height())));
    return {page.pageOrigin.value_or(guess.toPoint()), size.toSize()};
}

Task<PictureSourcePtr> WithoutLiveContentAsync(PictureSourcePtr picture, QRect place, EntitySnapshots content)
{
    if (content.empty())
        co_return picture;
    try {
        // The captured references hold because the parameters stay in this coroutine's frame while
        // it waits.
        co_return co_await RunOnWorker([&] { return WithoutContent(picture, place, content); });
    } catch (const std::exception& failure) {
        // It still shows the ink, only with its content twice.
        Logging::Message(MessageOf(failure));
    }
    co_return picture;
}

} // namespace pavilune::StandInPicture
