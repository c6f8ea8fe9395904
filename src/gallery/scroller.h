// Keeps the project list and the note grid in step: choosing a project scrolls to its notes, and scrolling selects the
// project of the first note in view.
#pragma once

namespace pavilune::gallery {

class NoteGrid;
class ProjectList;

namespace Scroller {

/// Lasts as long as both do.
void RegisterCallbacks(NoteGrid* grid, ProjectList* projects);
/// The project of the first note in view.
void SelectProjectInView(const NoteGrid& grid, ProjectList& projects);
/// The same after a change that the user has not made by scrolling, unless the project chosen has notes in view: at
/// the end of the grid, the last projects can be chosen only so.
void KeepProjectInView(const NoteGrid& grid, ProjectList& projects);

} // namespace Scroller
} // namespace pavilune::gallery
