// Asks for a note's title, its project and how its pages are pictured. It lives for one showing, and needs a loaded
// ProjectTree.
#pragma once

#include "platform/async/async.h"
#include "platform/files/storage_item.h"

#include <QWidget>

#include <optional>

class QLineEdit;
class QPushButton;

namespace pavilune {
class MessageControl;
class Note;
class ProjectTreeControl;
class ToggleSwitch;
} // namespace pavilune

namespace pavilune::editor {

class SaveFlyout : public QWidget {
    Q_OBJECT

public:
    struct Target {
        QString name;
        /// That of a new project does not exist yet.
        StorageFolder projectFolder;
        bool saveFullPage = false;
        bool saveBackground = false;
    };

    /// Nothing when the user dismisses it.
    static Task<std::optional<Target>> ShowAsync(std::shared_ptr<const Note> note, QWidget* anchor);

signals:
    void Accepted();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    explicit SaveFlyout(const Note& note);

    void BuildFields();
    QWidget* BuildOptions();
    QLayout* BuildButtons(QWidget* options);
    void SetProject(const Note& note);

    // The project is shown in one of three ways: as its path, in the tree, or as the name of a new one.
    void ShowProjectPath();
    void ShowProjectTree();
    void ShowOnly(QWidget* projectView);

    void UpdateSaveButton();
    /// Why the note can't be saved as the fields say. Empty when it can.
    QString Problem() const;
    QString OverwriteWarning() const;
    bool NamesNewProject() const;
    Target GetTarget() const;

    QString _noteId;
    StorageFolder _currentProject;
    QLineEdit* _title;
    QPushButton* _projectPath;
    ProjectTreeControl* _projectTree;
    QLineEdit* _newProjectName;
    MessageControl* _message;
    ToggleSwitch* _fullPage;
    ToggleSwitch* _paperBackground;
    QPushButton* _save;
};

} // namespace pavilune::editor
