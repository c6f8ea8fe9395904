/*
 * Builds icon buttons for commands and for a menu: a command's icon, text and shortcut are copied
 * once, its enabled state is followed, and a click triggers it.
 */
#include "gallery/controls/command_button.h"

#include "services/dictionary.h"

#include <QAction>
#include <QMenu>

namespace pavilune::gallery {

IconButton* NewCommandButton(QAction* command, Qt::ToolButtonStyle style)
{
    auto* button = new IconButton(command->icon(), command->text(), command->shortcut());
    button->setToolButtonStyle(style);
    // enabledChanged reports later changes alone, so the present state is copied first.
    button->setEnabled(command->isEnabled());
    QObject::connect(command, &QAction::enabledChanged, button, &QWidget::setEnabled);
    QObject::connect(button, &QToolButton::clicked, command, &QAction::trigger);
    return button;
}

IconButton* NewMoreButton()
{
    auto* button = new IconButton(Glyph::More, Dictionary::GetString("Gallery/More"));
    button->setMenu(new QMenu(button));
    button->setPopupMode(QToolButton::InstantPopup);
    return button;
}

} // namespace pavilune::gallery
