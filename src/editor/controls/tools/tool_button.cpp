/*
 * ToolButton turns a click into Updated and leaves its checked state to others; VariantToolButton
 * adds the variants and their corner mark. A click on a checked one runs ShowVariants through
 * nextCheckState and then still emits Updated.
 */
#include "editor/controls/tools/tool_button.h"

#include "platform/ui/theme.h"
#include "services/dictionary.h"

#include <QPainter>

namespace pavilune::editor {

ToolButton::ToolButton() : IconButton(QIcon(), {})
{
    setCheckable(true);
    connect(this, &ToolButton::clicked, this, &ToolButton::Updated);
}

void ToolButton::SetFace(const QIcon& icon, const char* nameKey, Qt::Key key)
{
    setIcon(icon);
    SetName(Dictionary::GetString(nameKey), key);
}

VariantToolButton::VariantToolButton()
{
    connect(this, &IconButton::RightTapped, this, &VariantToolButton::ShowVariants);
}

void VariantToolButton::nextCheckState()
{
    if (isChecked())
        ShowVariants();
}

void VariantToolButton::paintEvent(QPaintEvent* event)
{
    ToolButton::paintEvent(event);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // In a 40 by 40 button the mark joins (36, 36), (32, 36) and (36, 32).
    painter.translate(width() - 4, height() - 4);
    painter.setPen(Qt::NoPen);
    painter.setBrush(isChecked() && isEnabled() ? Theme::Colors().accent : Theme::Colors().outline);
    painter.drawPolygon(QPolygonF{{{0, 0}, {-4, 0}, {0, -4}}});
}

} // namespace pavilune::editor
