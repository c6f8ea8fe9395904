// The notes that the gallery shows, in groups by the name of their project folder. NoteData keeps them in step with
// the library. LibraryEvents::GroupsChanged follows every change.
#pragma once

#include "data/notes/note.h"
#include "data/project_data.h"

#include <QString>

#include <vector>

namespace pavilune {

struct GroupedNoteList {
    QString key;
    NoteList notes;
};

namespace GroupData {

/// Ordered by key, as the user's language sorts.
const std::vector<GroupedNoteList>& Groups();
/// Null when there is none; valid until the groups change.
const GroupedNoteList* FindGroupByKey(const QString& key);

/// Replaces the groups. The notes keep their order within each.
void GroupNotes(const NoteList& notes);
/// Puts the note first in its group.
void Insert(const NotePtr& note);
/// An emptied group stays until the next grouping.
void Remove(const NoteList& notes);
void Remove(const Project& project);

} // namespace GroupData
} // namespace pavilune
