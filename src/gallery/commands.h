// Everything that the gallery can be told to do, as actions that its bars, menus and keys share. One command runs at a
// time, so none meets a note that another is still changing. The gallery owns it.
#pragma once

#include "data/notes/note.h"
#include "data/project_data.h"
#include "platform/async/async.h"
#include "platform/ui/glyph.h"

#include <QList>
#include <QObject>
#include <QStringList>

#include <functional>

class QAction;

namespace pavilune::gallery {

class GridSelection;
class ProjectList;

class Commands : public QObject {
    Q_OBJECT

public:
    /// The commands act on the selected notes and on the current project.
    Commands(GridSelection& selection, const ProjectList& projects, QObject* parent);

    /// By tag, which is also the action's object name.
    QAction* Get(const QString& tag) const;
    QList<QAction*> GetAll(const QStringList& tags) const;
    bool IsBusy() const { return _busy; }

signals:
    /// The last note is now a new one, for the editor to open.
    void NewNoteStarted();

private:
    using Run = std::function<Task<>()>;

    QAction* Add(const char* tag, Glyph glyph, const char* textKey);
    void Add(const char* tag, Glyph glyph, const char* textKey, Run run);
    void AddNoteCommands();
    void AddProjectCommands();
    void AddLibraryCommands();
    void EnableActions();

    Task<> RunAloneAsync(Run run);
    void NewNote();

    GridSelection& _selection;
    const ProjectList& _projects;
    bool _busy = false;
};

} // namespace pavilune::gallery
