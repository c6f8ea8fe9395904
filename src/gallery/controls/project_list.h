// The list of projects. One of them is always selected, and the entry for a new project never is.
#pragma once

#include "data/project_data.h"

#include <QListWidget>

#include <optional>
#include <vector>

namespace pavilune::gallery {

class ProjectList : public QListWidget {
    Q_OBJECT

public:
    ProjectList();

    /// Nothing in a library without projects.
    std::optional<Project> CurrentProject() const;
    /// Does nothing for a folder that is not listed.
    void Select(const StorageFolder& folder);

signals:
    /// The user has picked it, by pointer or by key.
    void ProjectChosen(const pavilune::Project& project);
    void NewProjectChosen();
    /// For the project that has just been selected.
    void MenuRequested(QPoint globalPosition);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Fill();
    std::optional<Project> ProjectAt(int row) const;

    std::vector<Project> _projects;
};

} // namespace pavilune::gallery
