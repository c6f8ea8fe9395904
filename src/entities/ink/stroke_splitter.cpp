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

InkStrokeList CutAtRows(const InkStroke& stroke, double pitch)
{
    const InkStrokeData& data = *stroke.Data();
    const QPolygonF positions = data.Positions();
    if (positions.size() < 2 || !(pitch > 0))
        return {};
    // A point on a line belongs to the row of the points before it, or of those after it at the start, so that an
    // end that only touches an edge cuts nothing.
    std::vector<std::optional<int>> rows;
    for (const QPointF& position : positions) {
        // Far beyond any note, and within an int.
        constexpr double Farthest = 1e6;
        const double row = std::clamp(position.y() / pitch, -Farthest, Farthest);
        rows.push_back(row == std::floor(row) ? std::nullopt : std::optional(static_cast<int>(std::floor(row))));
    }
    const auto known = std::ranges::find_if(rows, &std::optional<int>::has_value);
    if (known == rows.end())
        return {};
    std::optional<int> last = *known;
    for (std::optional<int>& row : rows)
        last = row = row.value_or(*last);

    InkStrokeList pieces;
    InkPoints piece{data.points.front()};
    for (qsizetype i = 0; i + 1 < positions.size(); ++i) {
        const QPointF from = positions[i];
        const QPointF to = positions[i + 1];
        const int rowFrom = *rows[i];
        const int rowTo = *rows[i + 1];
        const int step = rowTo > rowFrom ? 1 : -1;
        for (int row = rowFrom; row != rowTo; row += step) {
            // The line between this row and the next one on the way.
            const double edge = (step > 0 ? row + 1 : row) * pitch;
            const double share = std::clamp((edge - from.y()) / (to.y() - from.y()), 0.0, 1.0);
            const InkPoint& a = data.points[i];
            const InkPoint& b = data.points[i + 1];
            const InkPoint cut(QLineF(a.Position(), b.Position()).pointAt(share),
                               a.pressure + (b.pressure - a.pressure) * share);
            piece.push_back(cut);
            pieces.push_back(
                InkStroke::Create(std::exchange(piece, {cut}), data.attributes, data.transform, data.times));
        }
        piece.push_back(data.points[i + 1]);
    }
    if (pieces.empty())
        return {};
    pieces.push_back(InkStroke::Create(piece, data.attributes, data.transform, data.times));
    return pieces;
}

} // namespace pavilune::StrokeSplitter
