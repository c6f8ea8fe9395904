// A button with the glyph, the name and the key that the command table gives its command.
#pragma once

#include "editor/page/command.h"
#include "platform/ui/icon_button.h"

namespace pavilune::editor {

class CommandButton : public IconButton {
public:
    explicit CommandButton(Command command)
        : IconButton(InfoOf(command).glyph, InfoOf(command).Text(), InfoOf(command).Shortcut())
    {}
};

} // namespace pavilune::editor
