#include "platform/ink/ink_mask.h"

#include <algorithm>
#include <cmath>

namespace pavilune {
namespace {

// Both shapes are convex. They tell how far a point, given from the start of the sweep, lies outside them (negative:
// inside), and never overstate it.

struct SweptCircle {
    SweptCircle(double radius, const QLineF& way)
        : radius(radius), dx(way.dx()), dy(way.dy()), perSquaredLength(1 / std::max(dx * dx + dy * dy, 1e-12))
    {}

    double operator()(double x, double y) const
    {
        const double along = (x * dx + y * dy) * perSquaredLength;
        const double t = along < 0 ? 0 : along > 1 ? 1 : along;
        x -= t * dx;
        y -= t * dy;
        return std::sqrt(x * x + y * y) - radius;
    }

    double radius, dx, dy, perSquaredLength;
};

/// A hexagon: where a box along the nib's axes overlaps a band along the way.
struct SweptRectangle {
    SweptRectangle(const InkMask::Nib& nib, const QLineF& way)
        : cos(nib.axis.x()),
          sin(nib.axis.y()),
          middleU((way.dx() * cos + way.dy() * sin) / 2),
          middleV((way.dy() * cos - way.dx() * sin) / 2),
          halfU(nib.halfSize.width() + std::abs(middleU)),
          halfV(nib.halfSize.height() + std::abs(middleV))
    {
        if (const double halfLength = std::hypot(middleU, middleV); halfLength > 0) {
            acrossU = -middleV / halfLength;
            acrossV = middleU / halfLength;
        }
        halfAcross = nib.halfSize.width() * std::abs(acrossU) + nib.halfSize.height() * std::abs(acrossV);
    }

    double operator()(double x, double y) const
    {
        const double u = x * cos + y * sin - middleU;
        const double v = y * cos - x * sin - middleV;
        return std::max(std::max(std::abs(u) - halfU, std::abs(v) - halfV),
                        std::abs(u * acrossU + v * acrossV) - halfAcross);
    }

    double cos, sin, middleU, middleV, halfU, halfV;
    double acrossU = 1, acrossV = 0, halfAcross = 0;
};

} // namespace

void InkMask::Reset(const QRect& area)
{
    _area = area;
    _amounts.assign(size_t(area.width()) * size_t(area.height()), 0);
}

void InkMask::Sweep(const Nib& nib, const QLineF& way)
{
    const double radius = nib.round ? nib.halfSize.width() : std::hypot(nib.halfSize.width(), nib.halfSize.height());
    const double margin = radius + 1;
    const QRectF reach = QRectF(way.p1(), way.p2()).normalized().adjusted(-margin, -margin, margin, margin);
    const auto fill = [&](const auto& shape) {
        Fill(reach, nib, [&, x0 = way.x1(), y0 = way.y1()](double x, double y) { return shape(x - x0, y - y0); });
    };
    if (nib.round)
        fill(SweptCircle(radius, way));
    else
        fill(SweptRectangle(nib, way));
}

template <typename Distance>
void InkMask::Fill(const QRectF& reach, const Nib& nib, const Distance& distanceFromEdge)
{
    const QRect box = (reach & QRectF(_area)).toAlignedRect() & _area;
    const int left = _area.left();
    const int end = box.right() + 1;
    const double full = 255 * nib.density;
    const auto solid = uchar(full + 0.5);
    for (int y = box.top(); y <= box.bottom(); ++y) {
        uchar* const row = _amounts.data() + qsizetype(y - _area.top()) * _area.width();
        bool entered = false;
        // The distance from the edge tells how many pixels to come are alike, so wide nibs cost little.
        for (int x = box.left(); x < end;) {
            const double depth = 0.5 - distanceFromEdge(x + 0.5, y + 0.5);
            if (depth <= 0) {
                if (entered || -depth >= end - x)
                    break;
                x += 1 + int(-depth);
                continue;
            }
            entered = true;
            const bool isSolid = depth >= nib.softness;
            const uchar amount = isSolid ? solid : uchar(full * depth / nib.softness + 0.5);
            const int runEnd = isSolid ? int(std::min<double>(x + 1 + std::floor(depth - nib.softness), end)) : x + 1;
            for (; x < runEnd; ++x)
                row[x - left] = row[x - left] > amount ? row[x - left] : amount;
        }
    }
}

} // namespace pavilune
