#include "platform/recognition/line_picture.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace pavilune {
namespace {

constexpr int Height = 48;
constexpr int WidestPicture = 8000;
constexpr double MostPointsPerStroke = 2000;

template <typename Visit>
void ForEachPoint(Polylines& strokes, Visit visit)
{
    for (QPolygonF& stroke : strokes)
        std::ranges::for_each(stroke, visit);
}

/// Evenly spaced points, so that each stands for the same amount of ink.
Polylines Evened(Polylines strokes)
{
    const double step = std::max(Polyline::Bounds(strokes).height(), 1.0) / 40;
    for (QPolygonF& stroke : strokes)
        stroke =
            Polyline::Resampled(stroke, 2 + qRound(std::min(Polyline::Length(stroke) / step, MostPointsPerStroke)));
    return strokes;
}

/// The y that the given share of the ink lies above.
double Quantile(Polylines& strokes, double share)
{
    std::vector<double> heights;
    ForEachPoint(strokes, [&](QPointF point) { heights.push_back(point.y()); });
    const auto place = heights.begin() + static_cast<qsizetype>(share * static_cast<double>(heights.size() - 1));
    std::ranges::nth_element(heights, place);
    return *place;
}

/// The height of the band in which the small letters stand.
double BodyHeight(Polylines& strokes)
{
    return std::max({Quantile(strokes, 0.88) - Quantile(strokes, 0.2), Polyline::Bounds(strokes).height() / 5, 1.0});
}

/// Turns the line level as a whole. The local levelling below would leave part of a slope in the first and the last
/// word, where it sees only one side. A word or two has no slope to speak of, and a steeper one is no line's.
void TakeOutSlope(Polylines& strokes)
{
    const QRectF bounds = Polyline::Bounds(strokes);
    if (!(bounds.width() > 3 * bounds.height()))
        return;
    QPointF mean;
    qsizetype count = 0;
    ForEachPoint(strokes, [&](QPointF point) {
        mean += point;
        ++count;
    });
    mean /= static_cast<double>(std::max<qsizetype>(count, 1));
    double xx = 0;
    double xy = 0;
    ForEachPoint(strokes, [&](QPointF point) {
        xx += (point.x() - mean.x()) * (point.x() - mean.x());
        xy += (point.x() - mean.x()) * (point.y() - mean.y());
    });
    const double slope = std::clamp(xy / xx, -Polyline::SteepestLine, Polyline::SteepestLine);
    ForEachPoint(strokes, [&](QPointF& point) { point.ry() -= slope * (point.x() - mean.x()); });
}

/// Takes out the slope and the waves of the line. `reach`, in body heights, is how far each place looks.
void Level(Polylines& strokes, double reach)
{
    TakeOutSlope(strokes);
    const QRectF bounds = Polyline::Bounds(strokes);
    const double body = BodyHeight(strokes);
    const double binWidth = std::max(body, bounds.width() / 200);
    const auto binOf = [&](QPointF point) { return (point.x() - bounds.left()) / binWidth; };

    std::vector<QPointF> sums(static_cast<size_t>(bounds.width() / binWidth) + 2); // the count, and the sum of y
    ForEachPoint(strokes, [&](QPointF point) { sums[std::lround(binOf(point))] += QPointF(1, point.y()); });

    std::vector<double> levels(sums.size());
    for (size_t bin = 0; bin < sums.size(); ++bin) {
        QPointF sum;
        for (size_t other = 0; other < sums.size(); ++other) {
            const double distance = (static_cast<double>(other) - static_cast<double>(bin)) * binWidth / (reach * body);
            sum += sums[other] * (std::exp(-distance * distance / 2) + 1e-9);
        }
        levels[bin] = sum.y() / sum.x();
    }
    ForEachPoint(strokes, [&](QPointF& point) {
        const auto bin = static_cast<size_t>(binOf(point));
        point.ry() -= std::lerp(levels[bin], levels[bin + 1], binOf(point) - static_cast<double>(bin));
    });
}

/// How far the downstrokes lean, as x over y.
double Slant(const Polylines& strokes)
{
    constexpr qsizetype Span = 4;
    QPointF down(0, 1e-9);
    for (const QPolygonF& stroke : strokes) {
        for (qsizetype i = Span; i < stroke.size(); ++i) {
            const QPointF step = stroke[i] - stroke[i - Span];
            if (step.y() > std::abs(step.x()))
                down += step;
        }
    }
    return down.x() / down.y();
}

/// Scales ascenders and descenders, whose length differs much from hand to hand.
void ScaleReach(Polylines& strokes, double share)
{
    const double top = Quantile(strokes, 0.15);
    const double bottom = Quantile(strokes, 0.93);
    ForEachPoint(strokes,
                 [&](QPointF& point) { point.setY(std::lerp(std::clamp(point.y(), top, bottom), point.y(), share)); });
}

/// The reader invents punctuation in a long gap.
void ShortenGaps(Polylines& strokes, double widest)
{
    std::vector<QPolygonF*> leftToRight;
    for (QPolygonF& stroke : strokes)
        leftToRight.push_back(&stroke);
    std::ranges::sort(leftToRight, {}, [](const QPolygonF* stroke) { return stroke->boundingRect().left(); });

    double right = leftToRight.front()->boundingRect().left();
    double removed = 0;
    for (QPolygonF* stroke : leftToRight) {
        const QRectF bounds = stroke->boundingRect();
        removed += std::max(0.0, bounds.left() - right - widest);
        right = std::max(right, bounds.right());
        stroke->translate(-removed, 0);
    }
}

/// How often the ink crosses the middle of the line, which is about twice a letter.
int Stems(Polylines& strokes)
{
    const double middle = Quantile(strokes, 0.55);
    int stems = 0;
    for (const QPolygonF& stroke : strokes) {
        for (qsizetype i = 1; i < stroke.size(); ++i)
            stems += (stroke[i - 1].y() < middle) != (stroke[i].y() < middle) ? 1 : 0;
    }
    return std::max(stems, 1);
}

} // namespace

LinePicture::LinePicture(const Polylines& strokes, const LineStyle& style)
{
    const Polylines original = Evened(strokes);
    Polylines ink = original;
    Level(ink, style.stiffness);
    const double shear = Slant(ink) * style.upright;
    ForEachPoint(ink, [&](QPointF& point) { point.rx() -= shear * point.y(); });
    ScaleReach(ink, style.reach);
    ShortenGaps(ink, style.widestGap * BodyHeight(ink));

    const QRectF bounds = Polyline::Bounds(ink);
    const double margin = style.margin * Height;
    const double scale = (Height - 2 * margin) / std::max(bounds.height(), 1.0);
    const double width = std::max(bounds.width(), 1.0);
    const double scaleX =
        std::min(std::clamp(style.stemPitch * Stems(ink) / width, scale / 2, scale * 2), WidestPicture / width);
    const QTransform toPicture =
        QTransform().translate(2 * margin, margin).scale(scaleX, scale).translate(-bounds.left(), -bounds.top());

    _image = QImage(qRound(bounds.width() * scaleX + 4 * margin), Height, QImage::Format_RGB32);
    _image.fill(Qt::white);
    QPainter painter(&_image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, style.penWidth * Height, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (size_t i = 0; i < ink.size(); ++i) {
        const QPolygonF drawn = toPicture.map(ink[i]);
        painter.drawPolyline(drawn);
        painter.drawPoint(drawn.first());
        for (qsizetype point = 0; point < drawn.size(); ++point)
            _columns << QPointF(drawn[point].x(), original[i][point].x());
    }
    painter.end();
    _image.convertTo(QImage::Format_Grayscale8);
    std::ranges::sort(_columns, {}, &QPointF::x);
}

double LinePicture::InkX(double column) const
{
    const auto found = std::ranges::lower_bound(_columns, column, {}, &QPointF::x);
    return (found == _columns.end() ? _columns.last() : *found).y();
}

} // namespace pavilune
