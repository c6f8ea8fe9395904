// The content of the editor's menu: the file buttons, the commands on the note, its outputs, and the program's own.
// It only reports what was chosen. The editor's layout owns it.
#pragma once

#include "editor/page/command.h"

#include <QWidget>

#include <initializer_list>

class QPushButton;

namespace pavilune::editor {

class FileToolbar;

class ActionMenu : public QWidget {
    Q_OBJECT

public:
    ActionMenu();

    void SetFullScreen(bool fullScreen);
    void EnableFileCommands(bool enabled);

    FileToolbar* const fileMenu;

signals:
    void Triggered(pavilune::editor::Command command);

private:
    QLayout* BuildTopRow();
    QLayout* BuildColumn(const char* headingKey, std::initializer_list<Command> commands);
    QPushButton* NewRow(Command command);

    QWidget* _columns;
    QPushButton* _settings = nullptr;
    QPushButton* _fullScreen = nullptr;
};

} // namespace pavilune::editor
