// Keeps the project list and the note grid in step: choosing a project scrolls to its notes, and scrolling selects the
// project of the first note in view.
#pragma once

namespace pavilune::gallery {

class NoteGrid;
class ProjectList;

namespace Scroller {

/// Lasts as long as both do.
void RegisterCallbacks(NoteGrid* grid, ProjectList* projects);
void SelectProjectInView(const NoteGrid& grid, ProjectList& projects);

} // namespace Scroller
} // namespace pavilune::gallery
