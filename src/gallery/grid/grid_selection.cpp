/*
 * Keeps the ordered list and the flag on each note in step, and drops stale notes when the library
 * reports a change.
 */
#include "gallery/grid/grid_selection.h"

#include "data/library_events.h"
#include "data/note_data.h"

#include <algorithm>

namespace pavilune::gallery {

GridSelection::GridSelection()
{
    connect(LibraryEvents::Instance(), &LibraryEvents::GroupsChanged, this, &GridSelection::Prune);
    connect(LibraryEvents::Instance(), &LibraryEvents::NoteChanged, this, &GridSelection::Prune);
}

GridSelection::~GridSelection()
{
    // The flags sit on the notes themselves and would outlast the selection, so they are cleared,
    // but without telling listeners.
    blockSignals(true);
    ClearSelection();
}

void GridSelection::Toggle(const NotePtr& note)
{
    note->selected = !note->selected;
    if (note->selected)
        _notes.push_back(note);
    else
        std::erase(_notes, note);
    emit Changed();
}

void GridSelection::ClearSelection()
{
    for (const NotePtr& note : _notes)
        note->selected = false;
    _notes.clear();
    emit Changed();
}

void GridSelection::Prune()
{
    // A flag can be cleared without Toggle, so an unset one counts as gone too.
    const auto isGone = [&library = NoteData::Notes()](const NotePtr& note) {
        return !note->selected || std::ranges::find(library, note) == library.end();
    };
    if (std::erase_if(_notes, isGone) > 0)
        emit Changed();
}

} // namespace pavilune::gallery
