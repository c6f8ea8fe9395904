// The shape of a stroke: the curve through its points, and the nib that is swept along it.
#pragma once

#include "platform/ink/ink_stroke_data.h"

#include <limits>
#include <vector>

namespace pavilune {

class InkNib {
public:
    explicit InkNib(const InkDrawingAttributes& attributes);

    /// Half the nib's width and height, before it is turned.
    QSizeF HalfSize(double pressure) const;
    /// How far the turned nib reaches from its centre along each axis.
    QSizeF Reach(double pressure) const;

private:
    QSizeF _halfSize;
    QSizeF _reach;
    /// How much the nib grows from no pressure to full pressure, relative to its nominal size.
    double _response;
};

/// The cubic Bézier curve from one point of a stroke to the next.
struct InkSpan {
    QPointF At(double t) const;

    QPointF from;
    QPointF control1;
    QPointF control2;
    QPointF to;
};

namespace InkGeometry {

/// The span that begins at `index`; at the last point, a span of no length. Sharp turns stay corners.
/// It depends on two points on either side, and strays from its chord by at most a third of the chord's length.
InkSpan SpanAt(const InkPoints& points, qsizetype index, const QTransform& transform, bool fitToCurve);

/// Around all that is drawn of the spans from the point `first` to before `last`.
QRectF Bounds(const InkPoints& points, const InkDrawingAttributes& attributes, const QTransform& transform = {},
              qsizetype first = 0, qsizetype last = std::numeric_limits<qsizetype>::max());

/// A stroke of more points than this is drawn and hit by runs of RunLength spans, so that little of it is visited
/// where little of it lies.
inline constexpr qsizetype LongStroke = 8192;
inline constexpr qsizetype RunLength = 1024;
/// The bounds of each run of a long stroke; none for others.
std::vector<QRectF> RunBounds(const InkPoints& points, const InkDrawingAttributes& attributes,
                              const QTransform& transform);

/// How far along `segment` its point nearest to `point` lies, from 0 at its start to 1 at its end.
double NearestShare(const QLineF& segment, QPointF point);
/// Whether the ink comes within `reach` of `line`.
bool Touches(const InkStrokeData& stroke, const QLineF& line, double reach = 0);
/// Judged by length, so that it does not matter where the pen was slow.
bool LiesMostlyInside(const InkStrokeData& stroke, const QPolygonF& lasso);

} // namespace InkGeometry

} // namespace pavilune
