/*
 * Draws one sine wave with the pen's own nib, on a rounded card in the paper's colour. SetPen
 * stores the pen and asks for a repaint, and paintEvent then works out the nib and the wave afresh
 * from the widget's size.
 */
#include "editor/controls/pens/stroke_preview.h"

#include "base/drawing_attributes.h"
#include "platform/ink/ink_renderer.h"
#include "platform/ui/metrics.h"
#include "platform/ui/theme.h"
#include "setting/settings_current.h"

#include <QPainter>

#include <cmath>
#include <numbers>

namespace pavilune::editor {

namespace {

constexpr int Height = 92;
constexpr QMarginsF Inset(44, 30, 44, 30);
constexpr int Steps = 48;

InkPoints Wave(const QRectF& box)
{
    InkPoints points;
    for (double step = 0; step <= Steps; ++step) {
        const double along = step / Steps;
        // Between -0.5 and 0.5, so the wave just fills the box. At step 12 it is 0.5, and the
        // point lies on the top edge.
        const double swing = std::sin(2 * std::numbers::pi * along) / 2;
        points.append(InkPoint({box.left() + along * box.width(), box.center().y() - swing * box.height()}));
    }
    return points;
}

} // namespace

StrokePreview::StrokePreview()
{
    setFixedHeight(Height);
}

void StrokePreview::SetPen(const PenAttributes& pen)
{
    _pen = pen;
    update();
}

// Size 4 gives 3 pixels, or 6 for a highlighter.
int StrokePreview::Thickness() const
{
    return (_pen.size / 2 + 1) * (_pen.IsHighlighter() ? 2 : 1);
}

void StrokePreview::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Theme::Colors().border);
    painter.setBrush(SettingsCurrent::Paper().backgroundColor);
    painter.drawRoundedRect(QRectF(rect()) - QMarginsF(0.5, 0.5, 0.5, 0.5), Metrics::Radius, Metrics::Radius);

    InkDrawingAttributes nib = DrawingAttributes::Pen2Attributes(_pen);
    // One factor for both sides keeps the nib's shape while its width becomes Thickness().
    nib.size *= Thickness() / nib.size.width();
    painter.setClipRect(rect() - QMargins(1, 1, 1, 1));
    InkRenderer::Draw(painter, rect(), Wave(QRectF(rect()) - Inset), nib);
}

} // namespace pavilune::editor
