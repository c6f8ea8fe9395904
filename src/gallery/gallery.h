// The page that shows the library: its projects in a pane, and their notes in a grid. It presents and selects; the
// work is done by Actions. The window makes a new one each time that the user browses.
#pragma once

#include "data/notes/note.h"
#include "gallery/commands.h"
#include "gallery/grid/grid_selection.h"
#include "platform/ui/page.h"

class QLineEdit;

namespace pavilune::gallery {

class EmptyState;
class NoteGrid;
class ProjectList;

class Gallery : public Page {
    Q_OBJECT

public:
    Gallery();
    ~Gallery() override;

    void OnNavigatedTo() override;

signals:
    /// The editor is to come back, and open the last note.
    void GoBack();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* BuildToolbar();
    QWidget* BuildProjectPane();
    QLayout* BuildNoteArea();
    QWidget* BuildSelectionToolbar();
    void ConnectEvents();

    void ShowGroups();
    /// Selects the project of the notes in view, after a change that the user has not made by scrolling.
    void FollowGrid();
    void ShowEmptyState();
    void OnFilter();
    void Open(const NotePtr& note);
    Task<> OnBackAsync();
    void RestorePosition();
    void Leave();

    GridSelection _selection;
    ProjectList* _projectList;
    Commands _commands;
    NoteGrid* _noteGrid;
    EmptyState* _emptyState;
    QWidget* _progressRing;
    QWidget* _projectPane = nullptr;
    QLineEdit* _filterTextBox;
    bool _filtering = false;
    bool _goingBack = false;
};

} // namespace pavilune::gallery
