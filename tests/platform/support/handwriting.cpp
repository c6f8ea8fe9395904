/*
 * Makes repeatable ink: `Handwriting` lays out boxes in rows and has `Scribble` fill each one,
 * while `StraightStroke` interpolates between two points. The randomness comes solely from a
 * generator seeded by the arguments.
 */
#include "platform/support/handwriting.h"

#include <QLineF>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace pavilune::test {
namespace {

constexpr double LineHeight = 55;
constexpr double ScribbleWidth = 52;
constexpr double Gap = 4;

// Draws from `low` to just below `high` in a thousand steps. The C++ standard fixes this
// generator's sequence but not the results of its distributions, so the plain remainder keeps the
// ink the same everywhere.
double Between(std::minstd_rand& random, double low, double high)
{
    return std::lerp(low, high, double(random() % 1000) / 1000);
}

} // namespace

InkPoints Scribble(const QRectF& box, unsigned seed, int points)
{
    std::minstd_rand random(seed * 7919 + 1);
    const int loops = 2 + int(random() % 2);
    std::vector<double> heights;
    // One height more than there are loops, because the last point has t = 1 and so reads index
    // `loops`.
    for (int loop = 0; loop <= loops; ++loop)
        heights.push_back(Between(random, 0.35, 1));
    const double swing = Between(random, 0.12, 0.2);
    const double force = Between(random, 0.4, 0.6);

    InkPoints scribble;
    for (int i = 0; i < points; ++i) {
        const double t = double(i) / std::max(points - 1, 1);
        const double phase = 2 * std::numbers::pi * loops * t;
        // The height switches just where the cosine brings the pen back to the bottom of the box,
        // so loops join without a jump.
        const double up = heights[size_t(t * loops)] * (1 - std::cos(phase)) / 2;
        const double along = std::clamp(t + swing * std::sin(phase) + 0.08 * up, 0.0, 1.0);
        // 3.14 stays below pi, so the sine under the root is never negative.
        const double pressure = force * (0.4 + 0.7 * std::sqrt(std::sin(3.14 * t))) - 0.15 * std::sin(phase);
        scribble.emplace_back(QPointF(box.left() + along * box.width(), box.bottom() - up * box.height()),
                              std::clamp(pressure, 0.05, 1.0));
    }
    return scribble;
}

InkStrokeList Handwriting(int count, const QRectF& area, unsigned seed)
{
    // The default area takes 39 scribbles a line and 52 lines, so the stroke with index 2028 lands
    // on the first one's place again.
    const int perLine = std::max(int(area.width() / (ScribbleWidth + Gap)), 1);
    const int lines = std::max(int(area.height() / LineHeight), 1);
    InkStrokeList strokes;
    for (int i = 0; i < count; ++i) {
        const QPointF place((i % perLine) * (ScribbleWidth + Gap), (i / perLine % lines) * LineHeight + Gap);
        const QRectF box(area.topLeft() + place, QSizeF(ScribbleWidth, LineHeight - 3 * Gap));
        const InkTimes times{.started = 1'700'000'000'000 + 600LL * i, .duration = 400};
        strokes.push_back(InkStroke::Create(Scribble(box, seed * 100'003 + unsigned(i)), {.size = {4, 4}}, {}, times));
    }
    return strokes;
}

InkStrokePtr StraightStroke(QPointF from, QPointF to, const InkDrawingAttributes& attributes, int points)
{
    QList<QPointF> positions;
    for (int i = 0; i < points; ++i)
        positions.append(from + (to - from) * i / std::max(points - 1, 1));
    return InkStroke::FromPositions(positions, attributes);
}

} // namespace pavilune::test
