// Makes one line of handwriting look as much like print as it can, for a reader that was made for print.
#pragma once

#include "platform/recognition/polyline.h"

#include <QImage>

namespace pavilune {

/// One way of drawing the line. Each is misread in other places, so several are read and then vote.
struct LineStyle {
    /// The share of the writer's slant that is taken out.
    double upright;
    /// The pixels from one stem of a letter to the next.
    double stemPitch;
    /// What is left of the length of ascenders and descenders.
    double reach;
    /// In parts of the picture's height.
    double penWidth;
    double margin;
    /// In heights of a small letter: the widest gap, and the length of the shortest wave that is levelled.
    double widestGap;
    double stiffness;
};

class LinePicture {
public:
    LinePicture(const Polylines& strokes, const LineStyle& style);

    /// Black on white, 8 bits a pixel.
    const QImage& Image() const { return _image; }
    /// The x of the ink that is shown in a column of the picture.
    double InkX(double column) const;

private:
    QImage _image;
    /// Pairs of a column and the ink's x there, from left to right.
    QPolygonF _columns;
};

} // namespace pavilune
