// The commands on the text box that is being edited. Its tags are those of TextLayer::Command.
#pragma once

#include "editor/controls/context/command_bar.h"
#include "platform/async/async.h"

namespace pavilune::editor {

class TextToolbar : public CommandBar {
    Q_OBJECT

public:
    TextToolbar();

    /// Hides the bar and reports "Close", if it is shown.
    void Escape();
    /// That of new text, which also depends on the open note's paper.
    void ShowFontColor();

private:
    Task<> PickFontColorAsync();

    IconButton* _fontColor;
};

} // namespace pavilune::editor
