/*
 * Connects the two views by signals in both directions. A chosen project leads to ScrollToGroup,
 * while Scrolled leads to SelectProjectInView, which passes the folder of the first note in view
 * to the list.
 */
#include "gallery/scroller.h"

#include "gallery/controls/project_list.h"
#include "gallery/grid/note_grid.h"

#include <algorithm>

namespace pavilune::gallery::Scroller {

void RegisterCallbacks(NoteGrid* grid, ProjectList* projects)
{
    QObject::connect(projects, &ProjectList::ProjectChosen, grid,
                     [grid](const Project& project) { grid->ScrollToGroup(project.name); });
    QObject::connect(grid, &NoteGrid::Scrolled, projects, [grid, projects] { SelectProjectInView(*grid, *projects); });
}

void SelectProjectInView(const NoteGrid& grid, ProjectList& projects)
{
    // With no notes in view, the list keeps its selection.
    if (const NoteList notes = grid.NotesInView(); !notes.empty())
        projects.Select(notes.front()->projectFolder);
}

void KeepProjectInView(const NoteGrid& grid, ProjectList& projects)
{
    const std::optional<Project> chosen = projects.CurrentProject();
    const auto isChosen = [&chosen](const NotePtr& note) { return note->projectFolder == chosen->folder; };
    // isChosen reads `chosen` without a test of its own, so the check for an empty one has to come
    // first.
    if (!chosen || !std::ranges::any_of(grid.NotesInView(), isChosen))
        SelectProjectInView(grid, projects);
}

} // namespace pavilune::gallery::Scroller
