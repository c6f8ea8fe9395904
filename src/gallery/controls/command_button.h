// A button that shows and triggers one of the gallery's commands.
#pragma once

#include "platform/ui/icon_button.h"

#include <QAction>

namespace pavilune::gallery {

class CommandButton : public IconButton {
public:
    explicit CommandButton(QAction* command, Qt::ToolButtonStyle style = Qt::ToolButtonIconOnly)
        : IconButton(command->icon(), command->text(), command->shortcut())
    {
        setToolButtonStyle(style);
        setEnabled(command->isEnabled());
        connect(command, &QAction::enabledChanged, this, &QWidget::setEnabled);
        connect(this, &QToolButton::clicked, command, &QAction::trigger);
    }
};

} // namespace pavilune::gallery
