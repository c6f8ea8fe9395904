// Turns the keys of the whole window into the editor's commands, wherever the focus is, except while the user types
// or an overlay is open. The editor page owns it.
#pragma once

#include "editor/page/command.h"

#include <QObject>

class QKeyEvent;

namespace pavilune::editor {

class Keyboard : public QObject {
    Q_OBJECT

public:
    /// It listens while `page` is shown.
    explicit Keyboard(const QWidget& page);

signals:
    void CommandKey(pavilune::editor::Command command);
    /// Also while the user types.
    void Escape();
    /// A letter without Control, for choosing a tool.
    void ToolKey(Qt::Key key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// Whether the key was the editor's.
    bool OnKeyDown(const QKeyEvent& event);

    const QWidget& _page;
};

} // namespace pavilune::editor
