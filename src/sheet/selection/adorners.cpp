/*
 * Turns a selection's rectangle or line ends, its transform and the view's zoom into a frame and
 * handles, finds the handle under a point, and paints them. Shown puts the preview, zoom and room
 * into a copy. Handles computes the places anew from these values at each call, so that HandleAt,
 * HandleAreas and Paint agree on them. Painting first switches to screen pixels, which keeps line
 * widths and radii the same at any zoom.
 */
#include "sheet/selection/adorners.h"

#include "base/color_helper.h"
#include "base/geometry/point_helper.h"
#include "entities/pictures/picture.h"
#include "entities/shapes/shape.h"
#include "entities/vertex.h"
#include "platform/ui/theme.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace pavilune {
namespace {

constexpr QColor RotateColor(0x01, 0x57, 0x9B);
constexpr QColor ShadowColor(0, 0, 0, 40);
/// The frame's dashes are no lighter than this, so that they read on white: the line beneath them reads on black.
constexpr double LightestDash = 100;
constexpr int HaloAlpha = 48;
constexpr int TraceAlpha = 20;
constexpr int CornerCount = 4;

// In screen pixels.
constexpr double Reach = Adorner::Size / 2;
constexpr double SmallestFrame = 44;
constexpr double LineWidth = 1.5;
constexpr double BeneathWidth = 3;
constexpr double RimWidth = 2;
constexpr double KnobRadius = 7;
constexpr double RotateRadius = 12;
constexpr QRectF CropBar(-11, -4, 22, 8);

QColor Accent(int alpha = 255)
{
    QColor accent = Theme::Colors().accent;
    accent.setAlpha(alpha);
    return accent;
}

/// A corner, or the middle of an edge.
QPointF PlaceOn(const QRectF& rect, int index)
{
    if (index <= CornerCount)
        return Vertex::GetCorner(rect, index);
    // Index 5 lies between corners 1 and 2. Index 8 wraps round, as 4 % 4 + 1 = 1, and lies
    // between corners 4 and 1.
    const int corner = index - CornerCount;
    return (Vertex::GetCorner(rect, corner) + Vertex::GetCorner(rect, corner % CornerCount + 1)) / 2;
}

/// From here on the painter's unit is a pixel of the screen. The result takes the page's points there.
QTransform UsePixels(QPainter& painter, double zoom)
{
    // The scale stays on the painter, so callers save it before and restore it after. At zoom 2
    // the page's point (10, 10) becomes (20, 20), which the scale of 0.5 brings back to its place.
    painter.scale(1 / zoom, 1 / zoom);
    return QTransform::fromScale(zoom, zoom);
}

/// The accent of either theme, dark enough to stand out on white.
QColor DashColor()
{
    constexpr int Step = 110;
    QColor color = Accent();
    // darker(110) divides the colour's value by 1.1 at each turn. An accent that is dark enough
    // already comes back unchanged.
    while (ColorHelper::GetLuminosity(color) > LightestDash)
        color = color.darker(Step);
    return color;
}

/// Dark dashes on a white line: one or the other stands out on any paper, in either theme, and on pictures.
void PaintDashed(QPainter& painter, const QPolygonF& line)
{
    painter.setPen(QPen(Qt::white, BeneathWidth, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    painter.drawPolyline(line);

    QPen dashes(DashColor(), LineWidth, Qt::CustomDashLine, Qt::FlatCap);
    // A dash pattern counts in pen widths: dashes of 5 * 1.5 = 7.5 pixels, with gaps of 4.5.
    dashes.setDashPattern({5, 3});
    painter.setPen(dashes);
    painter.drawPolyline(line);
}

void PaintKnob(QPainter& painter, const QRectF& rect, const QColor& fill, const QColor& rim)
{
    const auto draw = [&painter](const QRectF& knob) {
        // Half the height as the radius makes a disc of a square and a bar with round ends of
        // CropBar.
        painter.drawRoundedRect(knob, knob.height() / 2, knob.height() / 2);
    };
    painter.setPen(Qt::NoPen);
    painter.setBrush(ShadowColor);
    // The rim's pen is centred on the outline and reaches 1 pixel beyond it. The shadow reaches 2,
    // so a thin ring of it shows, a little wider below.
    draw(rect.adjusted(-RimWidth, -RimWidth, RimWidth, RimWidth).translated(0, 0.5));
    painter.setPen(QPen(rim, RimWidth));
    painter.setBrush(fill);
    draw(rect);
}

QRectF Disc(double radius)
{
    return {-radius, -radius, 2 * radius, 2 * radius};
}

void PaintTurningArrow(QPainter& painter)
{
    constexpr double Radius = 5.5;
    constexpr double Start = -20;
    QPainterPath arrow;
    // Without this move, arcTo would join the origin to the arc with a line. A negative sweep runs
    // clockwise: from 20 degrees below the right-hand side round to 40 degrees above it, which
    // leaves a gap of 60 for the arrowhead.
    arrow.arcMoveTo(Disc(Radius), Start);
    arrow.arcTo(Disc(Radius), Start, -300);
    const QPointF tip = arrow.currentPosition() + QPointF(1.2, 1.4);
    arrow.lineTo(tip);
    arrow.addPolygon(QPolygonF({tip - QPointF(3.6, 0), tip, tip - QPointF(0, 3.6)}));
    painter.strokePath(arrow, QPen(Qt::white, LineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

/// At the painter's origin. `angle` is the frame's.
void PaintHandle(QPainter& painter, const Adorner& handle, double angle)
{
    if (handle.IsRotate()) {
        // The dark disc stands out on light paper, and its white rim on dark paper.
        PaintKnob(painter, Disc(RotateRadius), RotateColor, Qt::white);
        PaintTurningArrow(painter);
    } else if (handle.IsCrop()) {
        // The bar lies along the top edge before it is turned, and each further edge adds 90
        // degrees. The rotation stays on the painter until Paint restores it.
        painter.rotate(angle + 90 * (handle.index - Vertex::TopEdge));
        PaintKnob(painter, CropBar, Qt::white, Accent());
    } else {
        PaintKnob(painter, Disc(KnobRadius), Qt::white, Accent());
    }
}

} // namespace

bool Adorner::IsRotate() const
{
    // The ends of a line go by BottomLeft and TopRight, so a line has no rotate handle.
    return index == Vertex::TopLeft;
}

bool Adorner::IsCrop() const
{
    return index >= Vertex::TopEdge;
}

// The rectangle and the ends are kept unturned, with the entity's rotation in the transform, so
// that the frame turns with the entity.
Adorners::Adorners(const Entity& entity)
    : _kind(dynamic_cast<const Picture*>(&entity) ? Kind::CornersAndEdges : Kind::Corners),
      _rect(entity.Geometry().GetBoundingRectangle()),
      _ends(entity.Geometry().p1, entity.Geometry().p2),
      _transform(entity.Geometry().GetAbsoluteRotateTransform().Matrix())
{
    // Replaces the kind chosen above. The rectangle still counts for a line, since its frame and
    // grab area come from it.
    if (const auto* shape = dynamic_cast<const Shape*>(&entity); shape && shape->Kind().IsLinear())
        _kind = Kind::Ends;
}

Adorners Adorners::Shown(const QTransform& preview, double zoom, const QRectF& room) const
{
    Adorners shown = *this;
    // Qt applies the left factor first, so the preview acts on the selection as already rotated.
    // Call Shown on the original value for each step of a drag: on a result of Shown, the previews
    // would add up.
    shown._transform *= preview;
    shown._zoom = zoom;
    shown._room = room;
    return shown;
}

QPointF Adorners::Reachable(QPointF center) const
{
    const double reach = Reach / _zoom;
    const QRectF inside = _room.adjusted(reach, reach, -reach, -reach);
    // The default room, or one smaller than a handle, has no valid inside, and the handle stays
    // where it is meant to be. The check also gives std::clamp the ordered bounds that it needs.
    if (!inside.isValid())
        return center;
    return {std::clamp(center.x(), inside.left(), inside.right()),
            std::clamp(center.y(), inside.top(), inside.bottom())};
}

QRectF Adorners::Frame() const
{
    // The smallest side, converted back from screen pixels through the zoom and the transform's
    // own scale. At zoom 2 without scaling it is 22: a rectangle of 10 by 100 gets 6 more on its
    // left and right, and nothing above or below.
    const double side = SmallestFrame / _zoom / std::hypot(_transform.m11(), _transform.m12());
    const QSizeF more = QSizeF(side - _rect.width(), side - _rect.height()).expandedTo({0, 0}) / 2;
    return _rect.adjusted(-more.width(), -more.height(), more.width(), more.height());
}

std::vector<Adorner> Adorners::Handles() const
{
    if (_kind == Kind::Ends) {
        const QLineF ends = _transform.map(_ends);
        return {{Vertex::BottomLeft, Reachable(ends.p1()), ends.p1()},
                {Vertex::TopRight, Reachable(ends.p2()), ends.p2()}};
    }
    std::vector<Adorner> handles;
    const int last = _kind == Kind::CornersAndEdges ? Vertex::LeftEdge : Vertex::BottomLeft;
    // The centre comes from the widened frame and the anchor from the true rectangle, so the two
    // differ for a small selection. Kind::None yields no handles.
    for (int index = Vertex::TopLeft; _kind != Kind::None && index <= last; ++index)
        handles.push_back(
            {index, Reachable(_transform.map(PlaceOn(Frame(), index))), _transform.map(PlaceOn(_rect, index))});
    return handles;
}

std::optional<Adorner> Adorners::HandleAt(QPointF point) const
{
    const std::vector<Adorner> handles = Handles();
    const auto distance = [point](const Adorner& handle) { return PointHelper::Distance(handle.center, point); };
    const auto nearest = std::ranges::min_element(handles, {}, distance);
    if (nearest == handles.end() || distance(*nearest) > Reach / _zoom)
        return std::nullopt;
    const QRectF inside = GrabArea();
    // Inside the frame a handle reaches no further than halfway to the middle. On a picture's
    // frame of 44 by 44 pixels an edge handle is 22 from the middle, within its reach of 24, and
    // would take presses there; this cuts it to 11.
    if (inside.contains(point) && distance(*nearest) > PointHelper::Distance(nearest->center, inside.center()) / 2)
        return std::nullopt;
    return *nearest;
}

QRectF Adorners::GrabArea() const
{
    // mapRect gives the upright box around a turned frame, so a press beside a slanted edge can
    // still grab the selection.
    return _kind == Kind::None ? QRectF() : _transform.mapRect(Frame());
}

QRectF Adorners::Extent() const
{
    const double reach = Reach / _zoom;
    return _kind == Kind::None ? QRectF() : GrabArea().adjusted(-reach, -reach, reach, reach);
}

std::vector<QRectF> Adorners::HandleAreas() const
{
    const double reach = Reach / _zoom;
    std::vector<QRectF> areas;
    for (const Adorner& handle : Handles())
        areas.emplace_back(handle.center - QPointF(reach, reach), QSizeF(2 * reach, 2 * reach));
    return areas;
}

void Adorners::Paint(QPainter& painter, std::optional<int> lit) const
{
    if (_kind == Kind::None)
        return;
    painter.save();
    const QTransform toPixels = UsePixels(painter, _zoom);
    const QPolygonF frame = (_transform * toPixels).map(QPolygonF(Frame()));
    PaintDashed(painter, frame);

    // The polygon starts with the top edge, from left to right. QLineF counts angles anticlockwise
    // and the painter turns clockwise, hence the sign.
    const double angle = -QLineF(frame[0], frame[1]).angle();
    for (const Adorner& handle : Handles()) {
        painter.save();
        painter.translate(toPixels.map(handle.center));
        // An empty `lit` equals no index, so then there is no halo.
        if (handle.index == lit) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(Accent(HaloAlpha));
            painter.drawEllipse(Disc(Reach));
        }
        PaintHandle(painter, handle, angle);
        painter.restore();
    }
    painter.restore();
}

void Adorners::PaintTrace(QPainter& painter, double zoom, const QPolygonF& trace)
{
    painter.save();
    // The trace is mapped to pixels, as the painter's unit has changed by then.
    const QPolygonF shown = UsePixels(painter, zoom).map(trace);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Accent(TraceAlpha));
    painter.drawPolygon(shown);
    PaintDashed(painter, shown);
    painter.restore();
}

} // namespace pavilune
