#include "platform/ink/ink_mask.h"

#include <algorithm>
#include <cmath>

namespace pavilune {
namespace {

/// Up to this many pixels in a row, measuring each one is faster than finding out which can be skipped.
constexpr int MaxPlainWidth = 16;

// Both shapes are convex. They tell how far a point, given from the start of the sweep, lies outside them (negative:
// inside), and never overstate it.

struct SweptCircle {
    SweptCircle(double radius, const QLineF& way)
        : radius(radius), dx(way.dx()), dy(way.dy()), perSquaredLength(1 / std::max(dx * dx + dy * dy, 1e-12))
    {}

    double operator()(double x, double y) const
    {
        const double along = (x * dx + y * dy) * perSquaredLength;
        const double t = std::min(std::max(along, 0.0), 1.0);
        x -= t * dx;
        y -= t * dy;
        // Unlike std::sqrt it sets no errno, so the compiler can work on several pixels at once.
        return __builtin_elementwise_sqrt(x * x + y * y) - radius;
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
    const double width = nib.halfSize.width();
    const double radius = nib.round ? width : std::hypot(width, nib.halfSize.height());
    // The pixels whose centres lie within half a pixel of the nib.
    const auto pixels = [radius](double a, double b, int first, int last) {
        return std::pair(int(std::clamp<double>(std::min(a, b) - radius, first, last + 1) - first) + first,
                         int(std::clamp<double>(std::max(a, b) + radius + 1, first, last + 1) - first) + first);
    };
    const auto [left, right] = pixels(way.x1(), way.x2(), _area.left(), _area.right());
    const auto [top, bottom] = pixels(way.y1(), way.y2(), _area.top(), _area.bottom());
    const QRect box(left, top, right - left, bottom - top);
    if (nib.round)
        Fill(box, nib, way.p1(), SweptCircle(radius, way));
    else
        Fill(box, nib, way.p1(), SweptRectangle(nib, way));
}

template <typename Shape>
void InkMask::Fill(const QRect& box, const Nib& nib, QPointF start, const Shape& shape)
{
    const int width = box.width();
    const double firstX = box.left() + 0.5 - start.x();
    const double softness = nib.softness;
    const double perDepth = 255 * nib.density / softness;
    const auto amountAt = [=](double depth) {
        // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and lround would be a call for every pixel
        return uchar(std::min(std::max(depth, 0.0), softness) * perDepth + 0.5);
    };
    for (int y = box.top(); y <= box.bottom(); ++y) {
        uchar* const row = _amounts.data() + qsizetype(y - _area.top()) * _area.width() + box.left() - _area.left();
        const double rowY = y + 0.5 - start.y();
        if (width <= MaxPlainWidth) {
            for (int x = 0; x < width; ++x)
                row[x] = std::max(row[x], amountAt(0.5 - shape(firstX + x, rowY)));
            continue;
        }
        // The distance from the edge tells how many pixels to come are alike, so wide nibs cost little.
        bool entered = false;
        for (int x = 0; x < width;) {
            const double depth = 0.5 - shape(firstX + x, rowY);
            if (depth <= 0 && entered)
                break;
            entered = depth > 0;
            const double alike = entered ? depth - softness : -depth;
            const int end = x + 1 + int(std::clamp<double>(alike, 0, width - x - 1));
            if (const uchar amount = amountAt(depth))
                std::transform(row + x, row + end, row + x, [amount](uchar old) { return std::max(old, amount); });
            x = end;
        }
    }
}

} // namespace pavilune
