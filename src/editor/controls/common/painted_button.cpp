/*
 * Divides the painting of a button in two: the style draws the panel from the button's state, then
 * the subclass paints its face over it.
 */
#include "editor/controls/common/painted_button.h"

#include "platform/ui/theme.h"

#include <QStyleOptionToolButton>
#include <QStylePainter>

namespace pavilune::editor {

namespace {

constexpr int CaptionSize = 11;

} // namespace

PaintedButton::PaintedButton(const QString& name) : IconButton(QIcon(), name)
{
    // Lets the owner set the mark with setChecked; a click alone doesn't change it.
    setCheckable(true);
}

void PaintedButton::PaintCaption(QPainter& painter, const QRect& area) const
{
    QFont small = font();
    small.setPixelSize(CaptionSize);
    painter.setFont(small);
    painter.setPen(isChecked() ? Theme::Colors().text : Theme::Colors().mutedText);
    painter.drawText(area, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, accessibleName());
}

void PaintedButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionToolButton panel;
    initStyleOption(&panel);
    // Otherwise the style could write the name beneath the face. PaintCaption takes it from the
    // accessible name instead.
    panel.text.clear();
    panel.rect = PanelRect();
    painter.drawComplexControl(QStyle::CC_ToolButton, panel);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    PaintFace(painter);
}

} // namespace pavilune::editor
