/*
 * Shows a ruler and a protractor on the ink canvas, moves and turns them by pointer, wheel and two
 * fingers, and leads strokes that begin near their edge along it. The base class handles input and
 * placement, while the ruler and the protractor supply their distance from a point and a guide
 * along their edge, both in their own coordinates. GuideFrom wraps that guide so that it takes and
 * returns points of the canvas. Dragging and turning both end in MoveBy, which sets the limits of
 * the position.
 */
#include "platform/ink/ink_stencil.h"

#include "platform/ink/ink_canvas.h"
#include "platform/ui/theme.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace pavilune {
namespace {

/// A stroke follows an edge when it begins within this distance outside or inside it.
constexpr double OuterPull = 24;
// It also parts writing from gripping: a pen or mouse pressed deeper inside than this takes hold
// of the stencil.
constexpr double InnerPull = 12;
constexpr double DegreesPerNotch = 1;

constexpr double MinRadius = 130;
constexpr double MaxRadius = 900;
/// The largest step between the points of a stroke along the arc.
constexpr double GuideStep = 6;

constexpr double BadgeRadius = 25;
constexpr double TickSpacing = 8;
constexpr double DialWidth = 56;

/// Frosted, so that the marks can be read over ink.
struct StencilColors {
    QColor body;
    QColor clear;
    QColor mark;
    QColor edge;
    QColor badge;
};

// Chosen anew at each call, so a change of theme shows with the next painting.
const StencilColors& Colors()
{
    static constexpr StencilColors OnLightPaper{
        {220, 229, 241, 155}, {220, 229, 241, 55}, {38, 50, 68}, {96, 112, 136}, {255, 255, 255, 235}};
    static constexpr StencilColors OnDarkPaper{
        {48, 58, 78, 190}, {48, 58, 78, 70}, {222, 230, 242}, {134, 150, 176}, {28, 34, 46, 235}};
    return Theme::IsDark() ? OnDarkPaper : OnLightPaper;
}

/// Every fifth tick is longer, and every tenth longer still.
double TickLength(int number)
{
    // Ten has to be tested first, since its multiples are multiples of five as well.
    return number % 10 == 0 ? 20 : number % 5 == 0 ? 14 : 8;
}

void DrawLabel(QPainter& painter, QPointF center, const QString& text, int pixelSize, QFont::Weight weight)
{
    QFont font;
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    painter.setFont(font);
    painter.setPen(Colors().mark);
    // The rectangle has no size, so centring without clipping puts the middle of the text on the
    // point.
    painter.drawText(QRectF(center, center), Qt::AlignCenter | Qt::TextDontClip, text);
}

/// The stencil's angle, counted anticlockwise up to `period`, upright at its centre.
void DrawBadge(QPainter& painter, double rotation, int period)
{
    // Expects the painter's origin at the stencil's centre and leaves the painter turned, so
    // callers draw the badge last.
    painter.rotate(-rotation);
    painter.setPen(Colors().edge);
    painter.setBrush(Colors().badge);
    painter.drawEllipse(QPointF(), BadgeRadius, BadgeRadius);
    // Qt counts rotation clockwise, hence the minus. With a period of 180, a rotation of 30 shows
    // as 150 and one of -30 as 30.
    const int degrees = (-qRound(rotation) % period + period) % period;
    DrawLabel(painter, {1, 0}, QString::number(degrees) + u'°', 16, QFont::DemiBold);
}

QPointF OnCircle(double radius, double radians)
{
    return QPointF(std::cos(radians), std::sin(radians)) * radius;
}

} // namespace

InkStencil::InkStencil(InkCanvas& canvas) : QGraphicsObject(&canvas)
{
    // Without this flag Qt does not work out the exact exposed rectangle by which the ruler limits
    // its ticks.
    setFlag(ItemUsesExtendedStyleOption);
    hide();
}

InkGuide InkStencil::GuideFrom(QPointF start, double clearance) const
{
    const QPointF ownStart = mapFromParent(start);
    const double distance = DistanceFromEdge(ownStart);
    // Distances are negative inside the stencil. The clearance widens the outer side alone,
    // because guided strokes run that far outside the edge.
    if (distance < -InnerPull || distance > OuterPull + clearance)
        return {};
    // The transform is captured as it is now, so a stroke keeps to the edge where it began even if
    // the stencil moves meanwhile.
    return [edge = EdgeGuide(ownStart, clearance), toCanvas = itemTransform(parentItem())](QPointF pointer) {
        return QList<QPointF>(toCanvas.map(QPolygonF(edge(toCanvas.inverted().map(pointer)))));
    };
}

bool InkStencil::OnPointer(const PointerEvent& event)
{
    // Both positions are in the stencil's own coordinates. Once it has moved, the pointer is over
    // the grip again, so the grip stays the same for the whole drag.
    if (event.phase == PointerPhase::Move)
        MoveBy(mapToParent(event.position) - mapToParent(_grip));
    if (event.phase != PointerPhase::Press || event.isEraser || event.isRightButton)
        return false;
    _grip = event.position;
    // A finger takes hold anywhere, whereas a pen or mouse leaves the rim free for strokes.
    return event.device == PointerDevice::Touch || DistanceFromEdge(event.position) < -InnerPull;
}

bool InkStencil::OnWheel(const WheelTurn& turn)
{
    // Left unhandled, so that the wheel with Ctrl can serve something else.
    if (turn.modifiers & Qt::ControlModifier)
        return false;
    TurnAbout(turn.position, -turn.notches * DegreesPerNotch);
    return true;
}

void InkStencil::OnTwoFingers(const TwoFingerStep& step)
{
    // Taken before the turn, which changes what mapToParent returns.
    const QPointF offset = mapToParent(step.center + step.translation) - mapToParent(step.center);
    TurnAbout(step.center, step.rotation);
    MoveBy(offset);
}

void InkStencil::MoveBy(QPointF offset)
{
    // The centre stays on the canvas, so that the stencil cannot be lost.
    const QRectF canvas = parentItem()->boundingRect();
    // The position is the stencil's centre, since both shapes lie symmetrically around their
    // origin.
    setPos(std::clamp(x() + offset.x(), canvas.left(), canvas.right()),
           std::clamp(y() + offset.y(), canvas.top(), canvas.bottom()));
}

void InkStencil::TurnAbout(QPointF pivot, double degrees)
{
    // Only whole degrees are applied, and the rest is carried over, so slow turns are not lost.
    // Two steps of 0.4 turn by nothing and then by 1, leaving -0.2.
    const double whole = std::round(_turnRest + degrees);
    _turnRest += degrees - whole;
    const QPointF before = mapToParent(pivot);
    setRotation(std::remainder(rotation() + whole, 360));
    // Rotation is about the stencil's centre, so the pivot has wandered off; moving by the
    // difference brings it back, as far as the canvas allows.
    MoveBy(before - mapToParent(pivot));
}

void InkRuler::SetLength(double length)
{
    // Qt has to hear of this before the bounds change, or its scene would go on using the old
    // ones.
    prepareGeometryChange();
    _length = length;
}

QRectF InkRuler::boundingRect() const
{
    return {-_length / 2, -Width / 2, _length, Width};
}

void InkRuler::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*)
{
    // Half a pixel inwards, the outline of width 1 stays within the bounding rectangle.
    const QRectF body = boundingRect().adjusted(0.5, 0.5, -0.5, -0.5);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Colors().edge);
    painter->setBrush(Colors().body);
    painter->drawRoundedRect(body, 4, 4);

    // Only exposed ticks are drawn. The margin of 2 takes in those cut by the border of the
    // exposed part, and the 4 keeps them off the rounded corners.
    const QRectF shown = option->exposedRect.adjusted(-2, 0, 2, 0) & body.adjusted(4, 0, -4, 0);
    QList<QLineF> ticks;
    // Ticks are numbered from the centre, with negative numbers to the left. If the shown part
    // starts at -100, the first is number -12.
    for (int number = qCeil(shown.left() / TickSpacing); number * TickSpacing < shown.right(); ++number) {
        const double x = number * TickSpacing + 0.5;
        ticks.append({x, body.top(), x, body.top() + TickLength(number)});
        ticks.append({x, body.bottom(), x, body.bottom() - TickLength(number)});
    }
    painter->setPen(QPen(Colors().mark, 1, Qt::SolidLine, Qt::FlatCap));
    painter->drawLines(ticks);
    DrawBadge(*painter, rotation(), 180);
    painter->restore();
}

double InkRuler::DistanceFromEdge(QPointF point) const
{
    // Beyond its ends the ruler is infinitely far away, so it neither guides strokes nor is
    // gripped by a pen there.
    return std::abs(point.x()) > _length / 2 ? qInf() : std::abs(point.y()) - Width / 2;
}

InkGuide InkRuler::EdgeGuide(QPointF start, double clearance) const
{
    // The side on which the stroke begins is settled once, so it does not jump across when the
    // pointer does. Only the pointer's x counts afterwards, even past the ruler's end.
    return [y = std::copysign(Width / 2 + clearance, start.y())](QPointF pointer) {
        return QList<QPointF>{{pointer.x(), y}};
    };
}

QRectF InkProtractor::boundingRect() const
{
    return {-_radius, -_radius, 2 * _radius, 2 * _radius};
}

// Limits hits to the disc; by default the corners of the bounding box would count too.
QPainterPath InkProtractor::shape() const
{
    QPainterPath disc;
    disc.addEllipse(boundingRect());
    return disc;
}

void InkProtractor::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const double outer = _radius - 0.5;
    const double inner = outer - DialWidth;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    QPainterPath dial;
    dial.addEllipse(QPointF(), inner, inner);
    painter->fillPath(dial, Colors().clear);
    // A second circle in the same path leaves the inner one as a hole under the default odd-even
    // fill, so the body colour covers only the ring.
    dial.addEllipse(QPointF(), outer, outer);
    painter->setPen(Colors().edge);
    painter->setBrush(Colors().body);
    painter->drawPath(dial);
    painter->drawLine(QLineF(-inner, 0, inner, 0));
    painter->drawLine(QLineF(0, -inner, 0, inner));
    DrawDegrees(*painter);
    DrawBadge(*painter, rotation(), 360);
    painter->restore();
}

void InkProtractor::DrawDegrees(QPainter& painter) const
{
    // A small dial has no room for every tick and number.
    const int tickStep = _radius < 170 ? 5 : 1;
    const int labelStep = _radius < 280 ? 30 : 10;
    QList<QLineF> ticks;
    for (int degrees = 0; degrees < 360; degrees += tickStep) {
        // The y axis points down, so the negative angle makes the degrees run anticlockwise from
        // the right.
        const double angle = -qDegreesToRadians(double(degrees));
        ticks.append({OnCircle(_radius - 0.5, angle), OnCircle(_radius - TickLength(degrees), angle)});
    }
    painter.setPen(QPen(Colors().mark, 1, Qt::SolidLine, Qt::FlatCap));
    painter.drawLines(ticks);

    for (int degrees = 0; degrees < 360; degrees += labelStep) {
        painter.save();
        // The numbers sit inside the longest ticks, and turning back by the rotation keeps them
        // upright.
        painter.translate(OnCircle(_radius - 37, -qDegreesToRadians(double(degrees))));
        painter.rotate(-rotation());
        DrawLabel(painter, {}, QString::number(degrees), 12, degrees % 90 == 0 ? QFont::Bold : QFont::Normal);
        painter.restore();
    }
}

void InkProtractor::OnTwoFingers(const TwoFingerStep& step)
{
    InkStencil::OnTwoFingers(step);
    prepareGeometryChange();
    // The size changes about the protractor's own centre, not about the fingers.
    _radius = std::clamp(_radius * step.scale, MinRadius, MaxRadius);
}

double InkProtractor::DistanceFromEdge(QPointF point) const
{
    return std::hypot(point.x(), point.y()) - _radius;
}

InkGuide InkProtractor::EdgeGuide(QPointF start, double clearance) const
{
    // The guide remembers the angle it last reached, so it has to be called with the pointer's
    // positions in order.
    return [radius = _radius + clearance, angle = std::atan2(start.y(), start.x())](QPointF pointer) mutable {
        // Takes the shorter way round: from 170 to -170 degrees it turns by 20, not by -340.
        const double turn = std::remainder(std::atan2(pointer.y(), pointer.x()) - angle, 2 * M_PI);
        // A turn of 0.1 at a radius of 310 is 31 long and gets 6 steps. A pointer that has not
        // turned still yields one point.
        const int steps = std::max(qCeil(std::abs(turn) * radius / GuideStep), 1);
        QList<QPointF> arc;
        for (int step = 1; step <= steps; ++step)
            arc.append(OnCircle(radius, angle + turn * step / steps));
        angle += turn;
        return arc;
    };
}

} // namespace pavilune
