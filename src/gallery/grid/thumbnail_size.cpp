/*
 * Works out how large a grid cell is and where the cover, name, date and check area lie in it.
 * Current picks a size by the stored tag, CellSize fits whole cells into a row, and Parts divides
 * one such cell as a list line or as a tile. TileParts takes off the same insets and caption
 * height that CellSize adds, so the two must change together.
 */
#include "gallery/grid/thumbnail_size.h"

#include "platform/ui/metrics.h"
#include "setting/settings.h"

#include <algorithm>

namespace pavilune::gallery {
namespace {

constexpr int Inset = Metrics::Padding;
constexpr int LineHeight = 20;
constexpr int CheckInset = (Metrics::Target - LineHeight) / 2;
constexpr int CaptionHeight = Metrics::Spacing + 2 * LineHeight;
constexpr QSize ListCover(40, 52);
/// That of a letter page.
constexpr double CoverRatio = 11 / 8.5;

CellParts ListParts(const QRect& cell)
{
    const int middle = cell.top() + cell.height() / 2;
    const QRect cover({cell.left() + Inset, middle - ListCover.height() / 2}, ListCover);
    const QRect check(cell.right() - Metrics::Gap - Metrics::Target, middle - Metrics::Target / 2, Metrics::Target,
                      Metrics::Target);
    // right() and bottom() of a QRect name its last pixel, hence the + 1 and - 1. The name ends
    // just above the middle, and the date starts on it.
    const QRect name(QPoint(cover.right() + 1 + Inset, middle - LineHeight), QPoint(check.left(), middle - 1));
    return {cover, name, name.translated(0, LineHeight), check};
}

CellParts TileParts(const QRect& cell)
{
    const QRect cover = cell.adjusted(Inset, Inset, -Inset, -Inset - CaptionHeight);
    const QRect name(cover.left(), cover.bottom() + 1 + Metrics::Spacing, cover.width(), LineHeight);
    // One line below the name, and narrower by a square of LineHeight, which the mark takes at the
    // right end.
    const QRect date = name.adjusted(0, LineHeight, -LineHeight, LineHeight);
    const QRect mark(date.right() + 1, date.top(), LineHeight, LineHeight);
    return {cover, name, date, mark.marginsAdded(QMargins() + CheckInset)};
}

} // namespace

const std::array<ThumbnailSize, 3> ThumbnailSize::All{{
    {.tag = "Small", .textKey = "Gallery/SmallThumbnails", .leastCellWidth = 264, .isList = true},
    {.tag = "Medium", .textKey = "Gallery/MediumThumbnails", .leastCellWidth = 132, .isList = false},
    {.tag = "Large", .textKey = "Gallery/LargeThumbnails", .leastCellWidth = 180, .isList = false},
}};

const ThumbnailSize& ThumbnailSize::Current()
{
    const QString tag = Settings::ThumbnailSize();
    const auto named = std::ranges::find_if(All, [&tag](const ThumbnailSize& size) { return tag == size.tag; });
    return named == All.end() ? All.back() : *named;
}

QSize ThumbnailSize::CellSize(int rowWidth) const
{
    // The row takes as many cells as fit at the least width, and they share what is left: 700
    // pixels at 132 give 5 cells of 140. A row narrower than one cell still gets one, as the max
    // rules out a division by zero.
    const int width = rowWidth / std::max(1, rowWidth / leastCellWidth);
    if (isList)
        return {width, ListCover.height() + 2 * Metrics::Spacing};
    return {width, qRound((width - 2 * Inset) * CoverRatio) + CaptionHeight + 2 * Inset};
}

CellParts ThumbnailSize::Parts(const QRect& cell) const
{
    return isList ? ListParts(cell) : TileParts(cell);
}

} // namespace pavilune::gallery
