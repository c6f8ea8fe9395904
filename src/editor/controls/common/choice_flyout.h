// A short menu in a flyout: the variants of a tool, or commands that have no room on their bar.
#pragma once

#include <QIcon>
#include <QString>

#include <functional>
#include <vector>

class QWidget;

namespace pavilune::editor {

struct Choice {
    QIcon icon;
    QString name;
    /// Runs after the flyout has closed, and only while the anchor lives.
    std::function<void()> action;
    bool checked = false;
    bool enabled = true;
};

namespace ChoiceFlyout {

/// The choices fill one column after the other.
void Open(QWidget* anchor, const std::vector<Choice>& choices, int columns = 1);

} // namespace ChoiceFlyout

} // namespace pavilune::editor
