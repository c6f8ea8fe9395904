#include "platform/recognition/ink_lines.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace pavilune {
namespace {

// In letter heights.
constexpr double LargestMark = 0.4;
constexpr double LargestStepOfLine = 0.95;
constexpr double ReachOfLine = 4;

struct Piece {
    const QPolygonF* stroke;
    QRectF bounds;
    QPointF middle;
    double length;
};

using Line = std::vector<Piece>;

/// The height of the stroke that half of the ink lies in strokes lower than.
double LetterHeight(std::vector<Piece> pieces)
{
    std::ranges::sort(pieces, {}, [](const Piece& piece) { return piece.bounds.height(); });
    double half = 0;
    for (const Piece& piece : pieces)
        half += piece.length / 2;
    const auto median = std::ranges::find_if(pieces, [&](const Piece& piece) { return (half -= piece.length) <= 0; });
    return std::max(1.0, (median == pieces.end() ? pieces.back() : *median).bounds.height());
}

/// The height at which the line runs near `x`. It follows the slope of the ink nearby, so that a sloping line does
/// not seem to leave itself as it goes on; a slope needs ink well apart to be believed.
double LevelAt(const Line& line, double x, double letterHeight)
{
    const double reach = ReachOfLine * letterHeight;
    const auto weightOf = [&](const Piece& piece) {
        const double distance = (piece.middle.x() - x) / reach;
        return (piece.length + 1) / (1 + distance * distance);
    };
    QPointF mean;
    double weights = 0;
    for (const Piece& piece : line) {
        mean += weightOf(piece) * piece.middle;
        weights += weightOf(piece);
    }
    mean /= weights;
    double xx = weights * reach * reach;
    double xy = 0;
    for (const Piece& piece : line) {
        const QPointF offset = piece.middle - mean;
        xx += weightOf(piece) * offset.x() * offset.x();
        xy += weightOf(piece) * offset.x() * offset.y();
    }
    return mean.y() + std::clamp(xy / xx, -Polyline::SteepestLine, Polyline::SteepestLine) * (x - mean.x());
}

double Step(const Line& line, const Piece& piece, double letterHeight)
{
    return std::abs(LevelAt(line, piece.middle.x(), letterHeight) - piece.middle.y()) / letterHeight;
}

Line& Nearest(std::vector<Line>& lines, const Piece& piece, double letterHeight)
{
    return *std::ranges::min_element(lines, {}, [&](const Line& line) { return Step(line, piece, letterHeight); });
}

/// How far the line's ink lies from its level, as a standard deviation.
double Thickness(const Line& line, double letterHeight)
{
    double sum = 0;
    double weights = 0;
    for (const Piece& piece : line) {
        const double offset = Step(line, piece, letterHeight) * letterHeight;
        sum += (piece.length + 1) * (offset * offset + std::pow(piece.bounds.height(), 2) / 12);
        weights += piece.length + 1;
    }
    return std::sqrt(sum / weights);
}

/// Capitals and tails may have begun a line of their own. Two real lines are further apart than they are thick.
bool BelongsTo(const Line& line, const Line& other, double letterHeight)
{
    if (line.size() > other.size())
        return false;
    double apart = 0;
    for (const Piece& piece : line)
        apart += Step(other, piece, letterHeight) * letterHeight / static_cast<double>(line.size());
    return apart < 4 * letterHeight && apart < 2 * (Thickness(line, letterHeight) + Thickness(other, letterHeight));
}

void MergeFragments(std::vector<Line>& lines, double letterHeight)
{
    for (auto line = lines.begin(); line != lines.end();) {
        const auto host = std::ranges::find_if(
            lines, [&](const Line& other) { return &other != &*line && BelongsTo(*line, other, letterHeight); });
        if (host == lines.end()) {
            ++line;
            continue;
        }
        host->insert(host->end(), line->begin(), line->end());
        line = lines.erase(line);
    }
}

} // namespace

std::vector<Polylines> SplitIntoLines(const Polylines& strokes)
{
    std::vector<Piece> pieces;
    for (const QPolygonF& stroke : strokes) {
        if (!stroke.isEmpty())
            pieces.push_back({&stroke, stroke.boundingRect(), Polyline::Mean(Polyline::Resampled(stroke, 32)),
                              Polyline::Length(stroke)});
    }
    if (pieces.empty())
        return {};
    const double letterHeight = LetterHeight(pieces);
    const auto isMark = [&](const Piece& piece) { return piece.bounds.height() < LargestMark * letterHeight; };
    std::ranges::sort(pieces, {}, [&](const Piece& piece) { return std::pair(isMark(piece), piece.bounds.left()); });

    // Letters extend the line that they continue. Dots and bars come last, and never begin a line.
    std::vector<Line> lines{{pieces.front()}};
    for (const Piece& piece : std::span(pieces).subspan(1)) {
        Line& nearest = Nearest(lines, piece, letterHeight);
        if (isMark(piece) || Step(nearest, piece, letterHeight) < LargestStepOfLine)
            nearest.push_back(piece);
        else
            lines.push_back({piece});
    }
    MergeFragments(lines, letterHeight);

    std::ranges::sort(lines, {}, [&](const Line& line) { return LevelAt(line, pieces[0].middle.x(), letterHeight); });
    std::vector<Polylines> result(lines.size());
    for (size_t i = 0; i < lines.size(); ++i)
        std::ranges::transform(lines[i], std::back_inserter(result[i]),
                               [](const Piece& piece) { return *piece.stroke; });
    return result;
}

} // namespace pavilune
