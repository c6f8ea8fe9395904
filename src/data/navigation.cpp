/*
 * Keeps a stack of entered folder notes and an independent stack of scroll positions. Going
 * forward or back refills the project list first and regroups after, since NoteData::GroupNotes
 * picks notes by that list.
 */
#include "data/navigation.h"

#include "data/note_data.h"
#include "data/project_data.h"

#include <vector>

namespace pavilune::Navigation {
namespace {

/// The folder notes that have been entered; the last one is shown.
std::vector<StorageFolder> entered;
std::vector<ScrollPosition> positions;

} // namespace

void GoForward(const StorageFolder& folder)
{
    entered.push_back(folder);
    ProjectData::PopulateProjectListFromFolder(folder);
    NoteData::GroupNotes();
}

Task<> GoBackAsync()
{
    // With A and then B entered, going back drops B and shows A; with only A left, it shows the
    // root's projects.
    if (entered.size() > 1) {
        entered.pop_back();
        ProjectData::PopulateProjectListFromFolder(entered.back());
    } else {
        co_await ProjectData::PopulateProjectListFromSubfoldersAsync(NoteData::RootFolder());
        // Comes after the await, so a failure there keeps the history.
        entered.clear();
    }
    NoteData::GroupNotes();
}

bool BackListIsEmpty()
{
    return entered.empty();
}

void StoreScrollPosition(const ScrollPosition& position)
{
    positions.push_back(position);
}

std::optional<ScrollPosition> TakeLastPosition()
{
    if (positions.empty())
        return std::nullopt;
    ScrollPosition position = positions.back();
    positions.pop_back();
    return position;
}

void Clear()
{
    entered.clear();
    positions.clear();
}

} // namespace pavilune::Navigation
