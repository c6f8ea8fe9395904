// A tool of the pen toolbar, which checks the button of the current mode. A click chooses the tool.
#pragma once

#include "platform/ui/icon_button.h"

namespace pavilune::editor {

class ToolButton : public IconButton {
    Q_OBJECT

public:
    ToolButton();

    /// The tooltip tells of `key`.
    void SetFace(const QIcon& icon, const char* nameKey, Qt::Key key);

signals:
    /// The tool, or one of its variants, was chosen.
    void Updated();

protected:
    void nextCheckState() override {}
};

/// A tool with variants, which open on a right tap and on a click while it is the current tool. A mark in its corner
/// tells of them.
class VariantToolButton : public ToolButton {
    Q_OBJECT

protected:
    VariantToolButton();

    virtual void ShowVariants() = 0;
    /// Runs for a click, before Updated.
    void nextCheckState() override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace pavilune::editor
