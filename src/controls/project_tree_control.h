// The library's folders as a tree, followed by the entry for a new project. It is empty until it is loaded, and does
// not follow later changes of the library.
#pragma once

#include "data/project_data.h"
#include "platform/async/async.h"
#include "platform/files/storage_item.h"

#include <QTreeWidget>

#include <optional>

namespace pavilune {

class ProjectTreeControl : public QTreeWidget {
    Q_OBJECT

public:
    explicit ProjectTreeControl(QWidget* parent = nullptr);

    /// Waits until ProjectTree is loaded, then does LoadTree and Select.
    Task<> LoadAsync(StorageFolder selected);
    void LoadTree();
    /// Also brings it into view. Without such a folder in the tree, the first entry is selected.
    void Select(const StorageFolder& folder);
    /// Nothing while no entry, or the one for a new project, is selected.
    std::optional<Project> SelectedProject() const;

    QSize sizeHint() const override;

signals:
    /// The user has picked a project, by pointer or with the arrow keys.
    void ItemClick(const pavilune::Project& project);
    void NewClick();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void OnClick();
};

} // namespace pavilune
