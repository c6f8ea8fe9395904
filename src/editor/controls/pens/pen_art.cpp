#include "editor/controls/pens/pen_art.h"

#include "base/color_helper.h"
#include "platform/ui/theme.h"
#include "services/dictionary.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>

namespace pavilune::editor::PenArt {

namespace {

constexpr QRgb Plastic = 0xECEDF2;
constexpr QRgb Wood = 0xF1D3A5;
constexpr QRgb Brass = 0xE3BE62;

/// Pixels to one unit of a design.
constexpr double Scale = 0.85;
/// Where the head meets the barrel, where the ring begins, and where the barrel ends.
constexpr double Shoulder = 18;
constexpr double RingTop = 22;
constexpr double Length = 64;

/// The origin is the tip.
struct Design {
    const char* name;
    double halfWidth;
    QRgb headColor;
    /// The right half of the head's outline, from top to bottom.
    QList<QPointF> head;
    /// All of the inked point.
    QList<QPointF> point;
};

/// In the order of PenAttributes::Type.
const std::array<Design, 5> Designs{{
    {.name = "Pen/Marker",
     .halfWidth = 7,
     .headColor = Plastic,
     .head = {{2.4, 6}, {5.5, 15}, {5.5, Shoulder}},
     .point = {{-1.6, 6}, {-1.3, 1}, {0, 0}, {1.3, 1}, {1.6, 6}}},
    {.name = "Pen/Pencil",
     .halfWidth = 7,
     .headColor = Wood,
     .head = {{2.5, 6.5}, {7, Shoulder}},
     .point = {{-2.5, 6.5}, {0, 0}, {2.5, 6.5}}},
    {.name = "Pen/Calligraphy",
     .halfWidth = 7,
     .headColor = Brass,
     .head = {{0.6, 0}, {2.6, 5.5}, {6, 11}, {4.6, 14}, {4, Shoulder}},
     .point = {{-0.3, 0}, {0.3, 0}, {0.3, 8.6}, {1.4, 10}, {0, 11.5}, {-1.4, 10}, {-0.3, 8.6}}},
    {.name = "Pen/Highlighter",
     .halfWidth = 10,
     .headColor = Plastic,
     .head = {{5, 8}, {5.4, 11.5}, {6.8, 14.5}, {9, Shoulder}},
     .point = {{-3.6, 8}, {-3.6, 3.4}, {-2.9, 1.5}, {-1.5, 0.3}, {0, 0}, {1.5, 0.3}, {2.9, 1.5}, {3.6, 3.4}, {3.6, 8}}},
    {.name = "Pen/HighlighterSquared",
     .halfWidth = 10,
     .headColor = Plastic,
     .head = {{6, 8}, {6, 13}, {9, 14.5}, {9, Shoulder}},
     .point = {{-4.5, 8}, {-4.5, 3.5}, {4.5, 0}, {4.5, 8}}},
}};

const Design& DesignOf(PenAttributes::Type type)
{
    return Designs.at(size_t(type));
}

QPolygonF Mirrored(const QPolygonF& rightHalf)
{
    QPolygonF whole = rightHalf;
    for (auto point = rightHalf.rbegin(); point != rightHalf.rend(); ++point)
        whole.append({-point->x(), point->y()});
    return whole;
}

/// Light and shade across the pen: three flat sides for a pencil, a round body for the others.
QBrush Shading(const Design& design, bool faceted)
{
    const auto light = [](int alpha) { return QColor(255, 255, 255, alpha); };
    const auto shade = [](int alpha) { return QColor(0, 0, 0, alpha); };
    QLinearGradient across(-design.halfWidth, 0, design.halfWidth, 0);
    if (faceted)
        across.setStops({{0.28, light(70)}, {0.29, light(0)}, {0.71, shade(0)}, {0.72, shade(45)}});
    else
        across.setStops({{0, light(10)}, {0.25, light(75)}, {0.5, light(0)}, {0.6, shade(0)}, {1, shade(45)}});
    return across;
}

QRectF Ring(const Design& design, int size)
{
    return {-design.halfWidth, RingTop, 2 * design.halfWidth, std::clamp(0.6 + size / 5.0, 1.0, 11.0)};
}

} // namespace

QString NameOf(PenAttributes::Type type)
{
    return Dictionary::GetString(DesignOf(type).name);
}

void Paint(QPainter& painter, QPointF tip, const PenAttributes& pen)
{
    const Design& design = DesignOf(pen.type);
    const bool isPencil = pen.type == PenAttributes::Type::Pencil;
    const QPolygonF head = Mirrored(design.head);
    const double corner = isPencil ? 0 : 2;
    QPainterPath barrel;
    barrel.addRoundedRect(-design.halfWidth, Shoulder, 2 * design.halfWidth, Length - Shoulder, corner, corner);

    painter.save();
    painter.translate(tip);
    painter.scale(Scale, Scale);
    // The edge keeps a pen of the toolbar's own colour in sight.
    painter.setPen(QPen(Theme::IsDark() ? QColor(255, 255, 255, 90) : QColor(0, 0, 0, 80), 0.8));
    painter.setBrush(QColor(design.headColor));
    painter.drawPolygon(head);
    painter.setBrush(pen.color);
    painter.drawPolygon(design.point);
    painter.drawPath(barrel);

    painter.setPen(Qt::NoPen);
    painter.setBrush(ColorHelper::GetLuminosity(pen.color) < 180 ? QColor(255, 255, 255, 215) : QColor(0, 0, 0, 55));
    painter.drawRect(Ring(design, pen.size));
    painter.setBrush(Shading(design, isPencil));
    painter.drawPolygon(head);
    painter.drawPath(barrel);
    painter.restore();
}

} // namespace pavilune::editor::PenArt
