// Draws a note as a sheet of paper with its first page on it, and a folder note as a folder that holds such a sheet.
#pragma once

#include <QCache>
#include <QPixmap>

class QPainter;

namespace pavilune::gallery {

class CoverPainter {
public:
    /// The sheet keeps the picture's proportions, in the middle of `box`. It is blank without a picture.
    void PaintSheet(QPainter& painter, const QRect& box, const QImage& picture);
    /// The folder is empty without a picture.
    void PaintFolder(QPainter& painter, const QRect& box, const QImage& picture);

private:
    static constexpr qsizetype CacheBytes = 64 << 20;

    /// Scaling well takes too long to do it for every frame of a scroll.
    QPixmap Sheet(const QImage& picture, QSize size, qreal pixelRatio);

    QCache<qint64, QPixmap> _sheets{CacheBytes};
};

} // namespace pavilune::gallery
