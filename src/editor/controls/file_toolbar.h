// Undo, redo, paste, new note and the paper button. There is one in the toolbar and one in the menu.
#pragma once

#include "editor/page/command.h"

#include <QWidget>

namespace pavilune::editor {

class FileToolbar : public QWidget {
    Q_OBJECT

public:
    FileToolbar();

    /// Leaves only undo and redo.
    void SetCompact(bool compact);
    /// All but undo and redo.
    void EnableFileCommands(bool enabled) { _overflow->setEnabled(enabled); }

signals:
    void Triggered(pavilune::editor::Command command);
    /// The paper has been changed.
    void SettingsUpdated();

private:
    QWidget* NewButton(Command command);
    void FollowHistory();

    QWidget* _undo;
    QWidget* _redo;
    QWidget* _overflow;
};

} // namespace pavilune::editor
