#include "entities/ink/stroke_splitter.h"

#include "base/geometry/point_helper.h"
#include "base/geometry/rect_helper.h"
#include "entities/ink/linear_offsetter.h"
#include "platform/ink/ink_geometry.h"

#include <QLineF>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace pavilune::StrokeSplitter {
namespace {

/// Collects the pieces of one stroke. It measures on the page, so the eraser reaches equally far however the stroke
/// has been turned or scaled; the pieces keep the stroke's own points and transform.
class StrokeBuilderByPoints {
public:
    StrokeBuilderByPoints(const InkStrokeData& stroke, double tolerance)
        : _stroke(stroke),
          _positions(stroke.Positions()),
          _last(_positions.size() - 1),
          _tolerance(stroke.attributes.size.width() / 2 + tolerance)
    {}

    InkStrokeList Split(QPointF a, QPointF b)
    {
        if (IsNear(0, b) || IsNear(_last, b))
            RemoveEnds(b);
        else
            CutAtCrossings(LinearOffsetter::Extend(a, b, _tolerance), b);
        return std::move(_pieces);
    }

private:
    bool IsNear(qsizetype index, QPointF point) const
    {
        return PointHelper::Near(_positions[index], point, _tolerance);
    }

    /// The first point from `index` on, going by `step`, that is not near; out of range when there is none.
    qsizetype SkipNear(qsizetype index, int step, QPointF point) const
    {
        while (index >= 0 && index <= _last && IsNear(index, point))
            index += step;
        return index;
    }

    void RemoveEnds(QPointF eraser)
    {
        const qsizetype first = SkipNear(0, 1, eraser);
        if (first > _last)
            return;
        const qsizetype last = SkipNear(_last, -1, eraser);
        AddCutPoint(first, first - 1, eraser);
        AddPoints(first, last);
        AddCutPoint(last, last + 1, eraser);
        BuildStroke();
    }

    /// Where the span from `index` to the next point crosses the eraser's way, or else comes nearest to the eraser,
    /// if that is within reach of it. So the eraser also takes what it has come to lie on, whichever way it moved
    /// there: a short way along a level stroke crosses nothing.
    std::optional<QPointF> MeetingAt(qsizetype index, const QLineF& way, QPointF eraser) const
    {
        const QLineF span(_positions[index], _positions[index + 1]);
        if (IntersectHelper::IsLineIntersect(span.p1(), span.p2(), way.p1(), way.p2()))
            return IntersectHelper::GetIntersectionPoint(span.p1(), span.p2(), way.p1(), way.p2());
        const double share = InkGeometry::NearestShare(span, eraser);
        // Where the next span begins as near, that one is the place.
        if (share == 1 && index + 1 < _last)
            return std::nullopt;
        const QPointF nearest = span.pointAt(share);
        if (PointHelper::Distance(nearest, eraser) < _tolerance)
            return nearest;
        return std::nullopt;
    }

    void CutAtCrossings(const QLineF& way, QPointF eraser)
    {
        qsizetype first = 0;
        for (qsizetype i = 0; i < _last;) {
            const std::optional<QPointF> meeting = MeetingAt(i, way, eraser);
            if (!meeting) {
                ++i;
                continue;
            }
            const QPointF crossing = *meeting;
            if (const qsizetype last = SkipNear(i, -1, crossing); last >= first) {
                AddPoints(first, last);
                AddCutPoint(last, last + 1, crossing);
            }
            BuildStroke();
            i = first = SkipNear(i + 1, 1, crossing);
            AddCutPoint(first, first - 1, crossing);
        }
        AddPoints(first, _last);
        BuildStroke();
    }

    void AddPoints(qsizetype first, qsizetype last) { _piece.append(_stroke.points.mid(first, last + 1 - first)); }

    /// Where the stroke comes within reach of `eraser` on its way from one point to its neighbour, if both exist.
    void AddCutPoint(qsizetype from, qsizetype to, QPointF eraser)
    {
        if (std::min(from, to) < 0 || std::max(from, to) > _last)
            return;
        const QLineF onPage(_positions[from], _positions[to]);
        const QPointF cut = LinearOffsetter::StopShortOf(onPage.p1(), onPage.p2(), eraser, _tolerance);
        const double share = std::min(PointHelper::Distance(onPage.p1(), cut) / onPage.length(), 1.0);
        _piece.emplace_back(QLineF(_stroke.points[from].Position(), _stroke.points[to].Position()).pointAt(share));
    }

    void BuildStroke()
    {
        if (_piece.size() > 1)
            _pieces.push_back(InkStroke::Create(_piece, _stroke.attributes, _stroke.transform));
        _piece = {};
    }

    const InkStrokeData& _stroke;
    const QPolygonF _positions;
    const qsizetype _last;
    const double _tolerance;
    InkPoints _piece;
    InkStrokeList _pieces;
};

InkPoint Between(const InkPoint& a, const InkPoint& b, double share)
{
    return InkPoint(QLineF(a.Position(), b.Position()).pointAt(share), a.pressure + (b.pressure - a.pressure) * share);
}

/// The stroke's points, with one added in the middle of each row that a span passes through from edge to edge, so
/// that every row that it crosses has points of its own. With the points on the page.
std::pair<InkPoints, QPolygonF> WithPointInEachRow(const InkStrokeData& stroke, double pitch)
{
    const QPolygonF positions = stroke.Positions();
    InkPoints points{stroke.points.front()};
    QPolygonF placed{positions.front()};
    for (qsizetype i = 1; i < positions.size(); ++i) {
        const double from = positions[i - 1].y() / pitch;
        const double to = positions[i].y() / pitch;
        // Far beyond any note there is nothing to show.
        constexpr double MostRows = 100;
        if (std::abs(to - from) < MostRows) {
            const double first = std::ceil(std::min(from, to));
            const double last = std::floor(std::max(from, to)) - 1;
            const bool down = to > from;
            for (double k = 0; k <= last - first; ++k) {
                const double middle = (down ? first + k : last - k) + 0.5;
                const double share = (middle - from) / (to - from);
                points.push_back(Between(stroke.points[i - 1], stroke.points[i], share));
                placed.push_back(QLineF(positions[i - 1], positions[i]).pointAt(share));
            }
        }
        points.push_back(stroke.points[i]);
        placed.push_back(positions[i]);
    }
    return {points, placed};
}

/// The points of a stroke, from one to another, that lie in one row between the lines y = k * pitch.
struct Run {
    qsizetype first = 0;
    qsizetype last = 0;
    int row = 0;
};

/// The row of each point. A point on a line belongs to the row of the points before it, or of those after it at the
/// start, so that an end that only touches an edge cuts nothing. Empty when all lie on lines.
std::vector<int> RowsOf(const QPolygonF& positions, double pitch)
{
    std::vector<std::optional<int>> rows;
    rows.reserve(positions.size());
    for (const QPointF& position : positions) {
        // Far beyond any note, and within an int.
        constexpr double Farthest = 1e6;
        const double row = std::clamp(position.y() / pitch, -Farthest, Farthest);
        rows.push_back(row == std::floor(row) ? std::nullopt : std::optional(static_cast<int>(std::floor(row))));
    }
    const auto known = std::ranges::find_if(rows, &std::optional<int>::has_value);
    if (known == rows.end())
        return {};
    std::vector<int> settled;
    settled.reserve(rows.size());
    int last = **known;
    for (const std::optional<int>& row : rows)
        settled.push_back(last = row.value_or(last));
    return settled;
}

std::vector<Run> RunsOf(const std::vector<int>& rows)
{
    std::vector<Run> runs;
    for (qsizetype i = 0; i < qsizetype(rows.size()); ++i) {
        if (runs.empty() || runs.back().row != rows[i])
            runs.push_back({i, i, rows[i]});
        runs.back().last = i;
    }
    return runs;
}

/// Whether the run goes no further than `overrun` beyond the edge of the row on either side of it, as what a cut
/// lets run on beyond an edge does. It then belongs to that row.
bool IsOverrun(const std::vector<Run>& runs, size_t index, const QPolygonF& positions, double pitch, double overrun)
{
    // Points keep single precision, and a piece may have been cut far down the note.
    constexpr double Slack = 0.05;
    const Run& run = runs[index];
    const std::optional<int> before = index > 0 ? std::optional(runs[index - 1].row) : std::nullopt;
    const std::optional<int> after = index + 1 < runs.size() ? std::optional(runs[index + 1].row) : std::nullopt;
    const int neighbour = before.value_or(after.value_or(run.row));
    if (std::abs(neighbour - run.row) != 1 || after.value_or(neighbour) != neighbour)
        return false;
    const double edge = std::max(neighbour, run.row) * pitch;
    for (qsizetype i = run.first; i <= run.last; ++i) {
        if (std::abs(positions[i].y() - edge) > overrun + Slack)
            return false;
    }
    return true;
}

/// The pieces that the runs make: each overrun joins the piece before it, or the one after it at the start. None
/// when all are overruns.
std::vector<Run> Settled(const std::vector<Run>& runs, const QPolygonF& positions, double pitch, double overrun)
{
    std::vector<Run> pieces;
    std::optional<Run> leading;
    for (size_t i = 0; i < runs.size(); ++i) {
        const bool over = runs.size() > 1 && IsOverrun(runs, i, positions, pitch, overrun);
        if (over && pieces.empty()) {
            leading = Run{leading ? leading->first : runs[i].first, runs[i].last};
        } else if (over || (!pieces.empty() && pieces.back().row == runs[i].row)) {
            pieces.back().last = runs[i].last;
        } else {
            pieces.push_back({leading ? leading->first : runs[i].first, runs[i].last, runs[i].row});
            leading.reset();
        }
    }
    return pieces;
}

/// The points of `stroke` from the neighbour of `from` on, going by `step`, for as long as they lie between `top`
/// and `bottom`; where the stroke leaves that band, a point on its edge ends them.
InkPoints RunOn(const InkPoints& stroke, const QPolygonF& positions, qsizetype from, int step, double top,
                double bottom)
{
    InkPoints points;
    for (qsizetype i = from + step; i >= 0 && i < positions.size(); i += step) {
        const double y = positions[i].y();
        if (y >= top && y <= bottom) {
            points.push_back(stroke[i]);
            continue;
        }
        const double previous = positions[i - step].y();
        const double share = std::clamp(((y < top ? top : bottom) - previous) / (y - previous), 0.0, 1.0);
        points.push_back(Between(stroke[i - step], stroke[i], share));
        break;
    }
    return points;
}

} // namespace

InkStrokeList Split(const InkStroke& stroke, QPointF a, QPointF b, double tolerance)
{
    const InkStrokeData& data = *stroke.Data();
    if (data.points.isEmpty() || RectHelper::IsRectInsidePointToleranceBox(data.bounds, b, tolerance))
        return {};
    return StrokeBuilderByPoints(data, tolerance).Split(a, b);
}

bool IsWhole(const InkStrokeList& pieces, const InkStroke& stroke)
{
    return pieces.size() == 1 && pieces.front()->Points() == stroke.Points();
}

double Overrun(const InkDrawingAttributes& attributes)
{
    // The nib at its fullest, and the pixel that smoothing adds.
    constexpr double Smoothing = 1;
    return InkNib(attributes).Reach(1).height() + Smoothing;
}

InkStrokeList CutAtRows(const InkStroke& stroke, double pitch)
{
    const InkStrokeData& data = *stroke.Data();
    if (data.points.size() < 2 || !(pitch > 0))
        return {};
    const auto [points, positions] = WithPointInEachRow(data, pitch);
    const std::vector<int> rows = RowsOf(positions, pitch);
    if (rows.empty())
        return {};
    const double overrun = Overrun(data.attributes);
    const std::vector<Run> pieces = Settled(RunsOf(rows), positions, pitch, overrun);
    if (pieces.size() < 2)
        return {};

    InkStrokeList cut;
    for (const Run& piece : pieces) {
        const double top = piece.row * pitch - overrun;
        const double bottom = (piece.row + 1) * pitch + overrun;
        InkPoints own = RunOn(points, positions, piece.first, -1, top, bottom);
        std::ranges::reverse(own);
        own.append(points.mid(piece.first, piece.last + 1 - piece.first));
        own.append(RunOn(points, positions, piece.last, 1, top, bottom));
        cut.push_back(InkStroke::Create(own, data.attributes, data.transform, data.times));
    }
    return cut;
}

} // namespace pavilune::StrokeSplitter
