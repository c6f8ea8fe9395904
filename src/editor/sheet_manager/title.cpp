/*
 * Paints a dashed, rounded box with a faint label, in colours chosen to show on the current paper.
 */
#include "editor/sheet_manager/title.h"

#include "base/color_helper.h"
#include "base/page_metrics.h"
#include "services/dictionary.h"
#include "setting/settings_current.h"

#include <QPainter>

namespace pavilune::editor {

namespace {

constexpr double Inset = 16;
constexpr double Radius = 14;
constexpr double LineWidth = 2;
constexpr int LabelSize = 32;
constexpr int LineAlpha = 90;
constexpr int LabelAlpha = 130;

} // namespace

void Title::SetPageWidth(double width)
{
    // Must come before the new width, on which the bounding rectangle depends.
    prepareGeometryChange();
    _pageWidth = width;
}

void Title::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    // Keeps clear of the red line's offset on both sides. With an inset of 16 above and below, the
    // box is 165 - 32 = 133 high.
    const QRectF box = boundingRect().adjusted(RedLineOffset + Inset, Inset, -RedLineOffset - Inset, -Inset);
    const QColor paper = SettingsCurrent::Paper().backgroundColor;
    QColor color = ColorHelper::IsDark(paper) ? Qt::white : Qt::black;

    color.setAlpha(LineAlpha);
    painter->setPen(QPen(color, LineWidth, Qt::DashLine));
    painter->drawRoundedRect(box, Radius, Radius);

    QFont font = painter->font();
    font.setPixelSize(LabelSize);
    painter->setFont(font);
    // Faint, yet readable on every paper.
    painter->setPen(ColorHelper::GetFaintOn(paper, LabelAlpha));
    // The label starts 16 to the right of the box's corner and 8 below it.
    painter->drawText(box.adjusted(Inset, Inset / 2, 0, 0), Qt::AlignTop, Dictionary::GetString("TitleBoxLabel"));
}

} // namespace pavilune::editor
