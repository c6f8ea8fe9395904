/*
 * Holds one list of note groups for the whole program, sorted by NameOrder. GroupNotes rebuilds
 * it, Insert and Remove adjust it, and each announces the change last, so that listeners read the
 * finished list. FindOrCreateGroup uses a binary search and so relies on that order.
 */
#include "data/group_data.h"

#include "data/library_events.h"
#include "data/notes/note_names.h"

#include <QHash>

#include <algorithm>
#include <unordered_set>

namespace pavilune::GroupData {
namespace {

std::vector<GroupedNoteList> groups;

GroupedNoteList& FindOrCreateGroup(const QString& key)
{
    // Finds the first group that does not sort before the key, which is also where a missing one
    // belongs. With Art and Music, the key Home stops at Music and is inserted before it. An
    // insertion invalidates references to groups taken earlier.
    const auto place = std::ranges::lower_bound(groups, key, NameOrder(), &GroupedNoteList::key);
    return place != groups.end() && place->key == key ? *place : *groups.insert(place, {key, {}});
}

void Announce()
{
    emit LibraryEvents::Instance()->GroupsChanged();
}

} // namespace

const std::vector<GroupedNoteList>& Groups()
{
    return groups;
}

const GroupedNoteList* FindGroupByKey(const QString& key)
{
    const auto found = std::ranges::find(groups, key, &GroupedNoteList::key);
    return found == groups.end() ? nullptr : &*found;
}

void GroupNotes(const NoteList& notes)
{
    QHash<QString, NoteList> byKey;
    for (const NotePtr& note : notes)
        byKey[note->projectFolder.Name()].push_back(note);

    groups.clear();
    for (auto [key, members] : byKey.asKeyValueRange())
        groups.push_back({key, std::move(members)});
    // The hash gives its keys in no particular order.
    std::ranges::sort(groups, NameOrder(), &GroupedNoteList::key);
    Announce();
}

void Insert(const NotePtr& note)
{
    NoteList& members = FindOrCreateGroup(note->projectFolder.Name()).notes;
    members.insert(members.begin(), note);
    Announce();
}

void Remove(const NoteList& notes)
{
    // Compares pointers, so another object for the same note would not be removed.
    const std::unordered_set<NotePtr> removed(notes.begin(), notes.end());
    for (GroupedNoteList& group : groups)
        std::erase_if(group.notes, [&removed](const NotePtr& note) { return removed.contains(note); });
    Announce();
}

void Remove(const Project& project)
{
    std::erase_if(groups, [&project](const GroupedNoteList& group) { return group.key == project.name; });
    Announce();
}

} // namespace pavilune::GroupData
