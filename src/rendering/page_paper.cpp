/*
 * Paints the paper from the bottom up: the background colour, then either the custom image
 * stretched over the page or the design that Papers draws by name, and the margin lines last so
 * that nothing of the paper covers them.
 */
#include "rendering/page_paper.h"

#include "base/page_metrics.h"
#include "base/paper_data_type.h"
#include "storage/papers/papers.h"

#include <QPainter>

namespace pavilune {
namespace {

constexpr QColor MarginLineColor(0xC4, 0x72, 0x8D);
constexpr double MarginLineWidth = 2;

void DrawLines(QPainter& painter, QSizeF pageSize)
{
    painter.setRenderHint(QPainter::Antialiasing);
    // Each line is centred on its offset, reaching one unit to either side, and both stand equally
    // far from their page edge.
    for (const double x : {RedLineOffset, pageSize.width() - RedLineOffset})
        painter.fillRect(QRectF(x - MarginLineWidth / 2, 0, MarginLineWidth, pageSize.height()), MarginLineColor);
}

} // namespace

void DrawPaper(QPainter& painter, QSizeF pageSize, const PaperSettings& paper, const QImage& customPaper)
{
    const QRectF page({}, pageSize);
    // The render hints set from here on end with the restore, so they do not reach what the caller
    // draws next.
    painter.save();
    painter.fillRect(page, paper.backgroundColor);
    if (paper.paperName == CustomPaperName) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(page, customPaper);
    } else {
        Papers::Draw(painter, paper.paperName, pageSize, paper.backgroundColor);
    }
    if (paper.borderLine)
        DrawLines(painter, pageSize);
    painter.restore();
}

} // namespace pavilune
