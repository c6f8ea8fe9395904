// How much ink one stroke leaves on each pixel of an area. Where the nib passes twice the larger amount counts, so a
// translucent stroke does not darken where it crosses itself, and the pieces of a curve join without a seam.
#pragma once

#include <QLineF>
#include <QRect>
#include <QSizeF>

#include <vector>

namespace pavilune {

class InkMask {
public:
    /// A nib as it meets the paper, in pixels.
    struct Nib {
        bool round = true;
        QSizeF halfSize;
        /// The unit vector along its width.
        QPointF axis{1, 0};
        /// The width of the fading edge, which ends half a pixel outside the nib.
        double softness = 1;
        /// From 0 to 1.
        double density = 1;
    };

    /// Empties the mask and lays it over `area`.
    void Reset(const QRect& area);
    void Sweep(const Nib& nib, const QLineF& way);

    const QRect& Area() const { return _area; }
    /// The amounts from the area's left edge on.
    const uchar* Row(int y) const { return _amounts.data() + qsizetype(y - _area.top()) * _area.width(); }

private:
    template <typename Shape>
    void Fill(const QRect& box, const Nib& nib, QPointF start, const Shape& shape);

    QRect _area;
    std::vector<uchar> _amounts;
};

} // namespace pavilune
