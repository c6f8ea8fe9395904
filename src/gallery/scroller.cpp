#include "gallery/scroller.h"

#include "gallery/controls/project_list.h"
#include "gallery/grid/note_grid.h"

namespace pavilune::gallery::Scroller {

void RegisterCallbacks(NoteGrid* grid, ProjectList* projects)
{
    QObject::connect(projects, &ProjectList::ProjectChosen, grid,
                     [grid](const Project& project) { grid->ScrollToGroup(project.name); });
    QObject::connect(grid, &NoteGrid::Scrolled, projects, [grid, projects] { SelectProjectInView(*grid, *projects); });
}

void SelectProjectInView(const NoteGrid& grid, ProjectList& projects)
{
    if (const NoteList notes = grid.NotesInView(); !notes.empty())
        projects.Select(notes.front()->projectFolder);
}

} // namespace pavilune::gallery::Scroller
