/*
 * Keeps one canvas's finished ink in square tiles whose pixels belong to a single scale. Paint
 * picks the scale, brings stale tiles up to date through Refresh and DrawStroke, and places their
 * pictures on the screen. Append draws new strokes straight onto existing tiles, while Invalidate
 * only marks areas that the next painting to show them has to redraw. A stale area equal to
 * WholeTile means that nothing on the tile is worth keeping. All sets register in one static list,
 * through which KeepBudget can drop tiles of any canvas, so everything here must stay on one
 * thread.
 */
#include "platform/ink/ink_tiles.h"

#include "platform/ink/ink_geometry.h"
#include "platform/ink/ink_renderer.h"
#include "platform/ink/ink_stroke_container.h"

#include <QPainter>
#include <QtMath>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <set>

namespace pavilune {
namespace {

constexpr int TileSize = 256;
constexpr QRect WholeTile(0, 0, TileSize, TileSize);
// 256 by 256 pixels of four bytes make 256 KiB, so the budget of 96 MiB holds 384 tiles with ink.
constexpr qsizetype TileBytes = qsizetype(TileSize) * TileSize * sizeof(QRgb);
/// A tile without ink is charged this much, so that their number is bounded too.
constexpr qsizetype EmptyTileBytes = 4096;

/// Tiles are stretched or shrunk by no more than this, and only until the zoom has rested for a moment.
constexpr double MaxStretch = 1.6;
constexpr std::chrono::milliseconds SettleTime(120);

/// More strokes than this at once are left until their tiles are shown.
constexpr size_t MaxStrokesDrawnAtOnce = 32;

// Counted across all canvases, so that the ages of tiles in different sets can be compared.
quint64 paintings = 0;

std::set<InkTiles*>& AllTileSets()
{
    // Never destroyed, since a canvas may outlive the other statics.
    static auto& all = *new std::set<InkTiles*>;
    return all;
}

qsizetype CostOf(const QImage& image)
{
    return image.isNull() ? EmptyTileBytes : TileBytes;
}

int TileIndex(double pixel)
{
    // Rounds down, not towards zero: pixel -1 belongs to tile -1, where a plain cast would put it
    // into tile 0.
    return qFloor(pixel / TileSize);
}

} // namespace

InkTiles::InkTiles(const InkStrokeContainer& ink, std::function<void()> repaint) : _ink(ink)
{
    AllTileSets().insert(this);
    _settle.setSingleShot(true);
    _settle.setInterval(SettleTime);
    _settle.callOnTimeout([this, repaint] {
        SetScale(_wantedScale);
        repaint();
    });
    _more.setSingleShot(true);
    _more.callOnTimeout(std::move(repaint));
}

InkTiles::~InkTiles()
{
    // KeepBudget and BytesInUse follow every pointer in the list, so a destroyed set must not stay
    // in it.
    AllTileSets().erase(this);
}

void InkTiles::Paint(QPainter& painter, const QRectF& exposed)
{
    const QTransform toPixels = InkRenderer::PixelTransform(painter);
    if (!toPixels.isInvertible() || exposed.isEmpty())
        return;
    // The lengths of both mapped axes give the zoom even when the canvas is turned; the larger one
    // keeps either axis from being drawn too coarsely.
    ChooseScale(std::max(std::hypot(toPixels.m11(), toPixels.m12()), std::hypot(toPixels.m21(), toPixels.m22())));

    painter.save();
    InkRenderer::UsePixelCoordinates(painter);
    // Leads from tile pixels to canvas units and on to screen pixels. When the tiles have the
    // painting's own scale and nothing is turned, only a shift remains, and no smoothing is
    // needed.
    const QTransform placement = QTransform::fromScale(1 / _scale, 1 / _scale) * toPixels;
    painter.setWorldTransform(placement, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, placement.type() > QTransform::TxTranslate);
    // Smoothed borders would show as seams between turned tiles.
    painter.setRenderHint(QPainter::Antialiasing, false);

    const QRectF pixels = QTransform::fromScale(_scale, _scale).mapRect(exposed).adjusted(-1, -1, 1, 1);
    ++paintings;
    bool grew = false;
    qsizetype work = 0;
    for (int row = TileIndex(pixels.top()); row <= TileIndex(pixels.bottom()); ++row) {
        for (int column = TileIndex(pixels.left()); column <= TileIndex(pixels.right()); ++column) {
            Tile& tile = _tiles.try_emplace({column, row}, Tile{.stale = WholeTile}).first->second;
            // The rest comes with the next painting, so that neither the pen nor scrolling waits for it.
            if (!tile.stale.isEmpty() && work >= MaxPointsDrawnAtOnce) {
                // The tile stays stale and shows its old picture, if it has one. As the work is
                // checked before a tile is drawn, every painting finishes at least one stale tile,
                // however many points that takes.
                _more.start();
            } else if (!tile.stale.isEmpty()) {
                work += Refresh({column, row}, tile);
                grew = true;
            }
            tile.lastShown = paintings;
            if (!tile.image.isNull())
                painter.drawImage(column * TileSize, row * TileSize, tile.image);
        }
    }
    painter.restore();
    // Only after the loop, since dropping tiles earlier could remove one that is still being
    // drawn.
    if (grew)
        KeepBudget();
}

void InkTiles::Append(const InkSnapshot& ink)
{
    for (const auto& stroke : ink) {
        if (ink.size() > MaxStrokesDrawnAtOnce || stroke->points.size() > MaxPointsDrawnAtOnce) {
            Invalidate(stroke->bounds);
            continue;
        }
        // A partly stale tile takes the stroke too, or its good part would lack it; the stale part
        // is wiped and redrawn later anyway. A wholly stale tile gets the stroke from the
        // container in Refresh.
        for (auto& [place, tile] : _tiles) {
            if (tile.stale != WholeTile)
                DrawStroke(*stroke, ToTile(place), WholeTile, tile);
        }
    }
    KeepBudget();
}

void InkTiles::Invalidate(const QRectF& area)
{
    for (auto& [place, tile] : _tiles) {
        if (tile.stale != WholeTile)
            tile.stale |= InkRenderer::PixelsOf(area, ToTile(place), WholeTile);
    }
}

void InkTiles::ChooseScale(double wanted)
{
    const bool isNew = !qFuzzyCompare(wanted, _wantedScale);
    _wantedScale = wanted;
    // Tiles made at scale 1 serve from 0.625 to 1.6. Beyond that they are replaced at once; within
    // it, each new zoom restarts the wait for sharp ones.
    if (_tiles.empty() || wanted > _scale * MaxStretch || wanted < _scale / MaxStretch)
        SetScale(wanted);
    else if (isNew)
        _settle.start();
}

void InkTiles::SetScale(double scale)
{
    _settle.stop();
    // A zoom that returns to where it began keeps its tiles.
    if (qFuzzyCompare(scale, _scale))
        return;
    _scale = scale;
    Clear();
}

QTransform InkTiles::ToTile(Place place) const
{
    // At scale 2, unit 130 lies at pixel 260, which is pixel 4 of column 1.
    return {_scale, 0, 0, _scale, -double(place.first) * TileSize, -double(place.second) * TileSize};
}

qsizetype InkTiles::Refresh(Place place, Tile& tile) const
{
    const QRect stale = std::exchange(tile.stale, QRect());
    // Without its picture the tile costs little again, should its ink be gone. Otherwise only the
    // stale rows are wiped, and the rest stays.
    if (stale == WholeTile)
        tile.image = {};
    for (int y = stale.top(); y <= stale.bottom() && !tile.image.isNull(); ++y)
        std::fill_n(reinterpret_cast<QRgb*>(tile.image.scanLine(y)) + stale.left(), stale.width(), 0);

    const QTransform toTile = ToTile(place);
    constexpr double fringe = InkRenderer::Fringe;
    // Widened by the fringe, so that a stroke whose soft edge alone reaches into the stale part is
    // found too.
    const QRectF area = toTile.inverted().mapRect(QRectF(stale).adjusted(-fringe, -fringe, fringe, fringe));
    qsizetype work = 0;
    for (const InkStrokePtr& stroke : _ink.GetStrokes()) {
        const InkStrokeData& data = *stroke->Data();
        if (!data.bounds.intersects(area))
            continue;
        // The clip is essential: drawing again over pixels that were not wiped would darken
        // translucent ink and soft edges.
        DrawStroke(data, toTile, stale, tile);
        // A long stroke counts only with the runs that come near, so one that crosses many tiles
        // does not use up the painting's work on each.
        work += data.runBounds.empty()
                    ? data.points.size()
                    : InkGeometry::RunLength * std::ranges::count_if(data.runBounds, [&](const QRectF& run) {
                          return run.intersects(area);
                      });
    }
    return work;
}

void InkTiles::DrawStroke(const InkStrokeData& stroke, const QTransform& toTile, const QRect& clip, Tile& tile)
{
    // Returns before a picture is made, so tiles that no stroke touches stay null and cheap.
    if (InkRenderer::PixelsOf(stroke.bounds, toTile, clip).isEmpty())
        return;
    if (tile.image.isNull()) {
        tile.image = QImage(WholeTile.size(), QImage::Format_ARGB32_Premultiplied);
        tile.image.fill(Qt::transparent);
    }
    InkRenderer::Draw({tile.image, toTile, clip}, stroke);
}

qsizetype InkTiles::BytesInUse()
{
    qsizetype bytes = 0;
    for (const InkTiles* set : AllTileSets()) {
        for (const auto& [place, tile] : set->_tiles)
            bytes += CostOf(tile.image);
    }
    return bytes;
}

void InkTiles::KeepBudget()
{
    qsizetype bytes = BytesInUse();
    if (bytes <= Budget)
        return;
    std::multimap<quint64, std::pair<InkTiles*, Place>> byAge;
    for (InkTiles* set : AllTileSets()) {
        for (const auto& [place, tile] : set->_tiles)
            byAge.emplace(tile.lastShown, std::pair(set, place));
    }
    // Removes the longest unseen tiles first, whichever canvas they belong to. The end is never
    // passed, because the total reaches zero with the last tile.
    for (auto oldest = byAge.begin(); bytes > Budget; ++oldest) {
        const auto& [set, place] = oldest->second;
        bytes -= CostOf(set->_tiles.extract(place).mapped().image);
    }
}

} // namespace pavilune
