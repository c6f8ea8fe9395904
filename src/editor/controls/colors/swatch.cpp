/*
 * Paints a palette cell and, with the same disc, the icon that other controls show for a colour.
 * When a cell is painted, PaintedButton takes the panel's area from PanelRect and then calls
 * PaintFace, which draws the disc, the ring and the mark. An invalid colour makes the cell the one
 * that adds, in its name as in its face.
 */
#include "editor/controls/colors/swatch.h"

#include "base/color_helper.h"
#include "platform/ui/metrics.h"
#include "platform/ui/theme.h"
#include "services/dictionary.h"

#include <QPainter>

namespace pavilune::editor {

namespace {

constexpr QSize CellSize(52, 40);
constexpr double Radius = 15;
constexpr int MarkSide = 18;
constexpr int EdgeAlpha = 60;

QBrush Rainbow(const QRectF& box)
{
    QLinearGradient gradient(box.topLeft(), box.topRight());
    gradient.setStops({{0, Qt::yellow}, {0.5, Qt::red}, {0.75, Qt::blue}, {1, QColorConstants::Svg::limegreen}});
    return gradient;
}

} // namespace

Swatch::Swatch(const QColor& color)
    : PaintedButton(color.isValid() ? color.name().toUpper() : Dictionary::GetString("Color/Add")), _color(color)
{
    setFixedSize(CellSize);
}

// Leaves the painter without a brush. PaintFace relies on this when it draws the ring, which would
// otherwise be filled and cover the disc.
void Swatch::PaintDisc(QPainter& painter, QPointF center, double radius, const QBrush& fill)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawEllipse(center, radius, radius);

    QColor edge = Theme::Colors().text;
    edge.setAlpha(EdgeAlpha);
    painter.setPen(edge);
    painter.setBrush(Qt::NoBrush);
    // Half a pixel less keeps the edge, one pixel wide, inside the disc.
    painter.drawEllipse(center, radius - 0.5, radius - 0.5);
}

QIcon Swatch::Icon(const QColor& color)
{
    // Drawn at three times the icon's size, so that a dense screen has pixels enough; the scale
    // lets the drawing below count in plain icon units.
    constexpr int Density = 3;
    constexpr double Middle = Metrics::Icon / 2.0;
    QPixmap picture(Metrics::Icon * Density, Metrics::Icon * Density);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(Density, Density);
    PaintDisc(painter, {Middle, Middle}, Middle - 1, color);
    painter.end();
    return picture;
}

QRect Swatch::PanelRect() const
{
    // The ring is mark enough.
    return isChecked() && !hasFocus() ? QRect() : rect();
}

void Swatch::PaintFace(QPainter& painter)
{
    const QPointF center = QRectF(rect()).center();
    const QPointF reach(Radius, Radius);
    QRect mark(0, 0, MarkSide, MarkSide);
    mark.moveCenter(rect().center());

    if (!_color.isValid()) {
        PaintDisc(painter, center, Radius, Rainbow({center - reach, center + reach}));
        PaintDisc(painter, center, Radius - 4, Theme::Colors().surface);
        GlyphIcon(Glyph::Add).paint(&painter, mark);
        return;
    }
    PaintDisc(painter, center, Radius, _color);
    if (isChecked()) {
        painter.setPen(QPen(Theme::Colors().accent, 2));
        // The ring reaches 15 + 3 + 1 = 19 from the centre, just within the 20 that half the
        // cell's height gives.
        painter.drawEllipse(center, Radius + 3, Radius + 3);
        GlyphIcon(Glyph::Check, ColorHelper::IsDark(_color) ? Qt::white : Qt::black).paint(&painter, mark);
    }
}

} // namespace pavilune::editor
