// Lets the user pick a project from the tree, or name a new one.
#pragma once

#include "data/notes/note.h"
#include "data/project_data.h"
#include "platform/async/async.h"

#include <QWidget>

#include <optional>

class QLineEdit;

namespace pavilune {

class BusyRing;
class MessageControl;
class ProjectTreeControl;

class ProjectSelector : public QWidget {
    Q_OBJECT

public:
    explicit ProjectSelector(QWidget* parent = nullptr);

    /// Shows the tree, as soon as it is loaded, with the note's project selected.
    void SetNote(const Note& note);
    bool IsValid() const;
    /// The project picked, or that of the typed name, whose folder is created when missing.
    std::optional<Project> GetProject() const;

signals:
    /// IsValid() may have changed.
    void Updated();
    /// Enter was pressed on a valid new name.
    void OnEnter();

private:
    Task<> LoadAsync(StorageFolder selected);
    void AskForName();
    bool AsksForName() const;

    ProjectTreeControl* _tree;
    BusyRing* _progress;
    QLineEdit* _newName;
    MessageControl* _message;
};

} // namespace pavilune
