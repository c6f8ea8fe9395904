// The finished ink of one canvas as square pictures at the screen's resolution, drawn when they are first shown.
// All canvases share one memory budget; the tiles that have gone unseen the longest give way. UI thread only.
#pragma once

#include "platform/ink/ink_stroke.h"

#include <QImage>
#include <QTimer>

#include <functional>
#include <map>

class QPainter;

namespace pavilune {

class InkTiles {
public:
    /// In bytes: three screens of 4K.
    static constexpr qsizetype Budget = 96 << 20;
    /// A painting draws tiles until it has gone through this many points; the others follow in the next ones.
    static constexpr qsizetype MaxPointsDrawnAtOnce = 400'000;
    static qsizetype BytesInUse();

    /// While the zoom keeps changing the old tiles are stretched; `repaint` is called when it is time for sharp ones.
    InkTiles(const InkStrokeContainer& ink, std::function<void()> repaint);
    ~InkTiles();
    Q_DISABLE_COPY_MOVE(InkTiles)

    void Paint(QPainter& painter, const QRectF& exposed);
    /// Draws strokes that follow all others onto the tiles.
    void Append(const InkSnapshot& ink);
    void Invalidate(const QRectF& area);
    void Clear() { _tiles.clear(); }

private:
    /// Column and row.
    using Place = std::pair<int, int>;

    struct Tile {
        /// Null while there is no ink on the tile.
        QImage image;
        /// What has to be drawn anew before the tile is shown, in its own pixels.
        QRect stale;
        quint64 lastShown = 0;
    };

    void ChooseScale(double wanted);
    void SetScale(double scale);
    QTransform ToTile(Place place) const;
    /// Returns how many points it has gone through.
    qsizetype Refresh(Place place, Tile& tile) const;
    static void DrawStroke(const InkStrokeData& stroke, const QTransform& toTile, const QRect& clip, Tile& tile);
    static void KeepBudget();

    const InkStrokeContainer& _ink;
    std::map<Place, Tile> _tiles;
    /// Pixels per unit: of the tiles, and of the last painting.
    double _scale = 0;
    double _wantedScale = 0;
    QTimer _settle;
    /// Asks for the painting that draws the tiles that the last one left.
    QTimer _more;
};

} // namespace pavilune
