// The menu of the page preview list.
#pragma once

#include <QMenu>

namespace pavilune::editor {

/// It deletes itself after it has closed.
class PageMenu : public QMenu {
    Q_OBJECT

public:
    PageMenu(bool multiSelection, QWidget* parent);

signals:
    void MultiSelectionRequested(bool on);
    void PageAction(const QString& tag);
};

} // namespace pavilune::editor
