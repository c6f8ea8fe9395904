// The gallery's way into folder notes and back, and the scroll positions that it left. Both outlive the gallery page.
#pragma once

#include "platform/async/async.h"
#include "platform/files/storage_item.h"

#include <QString>

#include <optional>

namespace pavilune::Navigation {

/// Tied to a note, so that it still holds after notes have come and gone.
struct ScrollPosition {
    /// The first note in view.
    QString noteId;
    /// How far its top lies below the top of the view, in pixels.
    int offset = 0;
};

/// Makes the project list and the groups show the inside of `folder`.
void GoForward(const StorageFolder& folder);
/// Shows again what the last GoForward left.
Task<> GoBackAsync();
bool BackListIsEmpty();

void StoreScrollPosition(const ScrollPosition& position);
/// Takes the latest position off the stack, for the gallery to scroll to.
std::optional<ScrollPosition> TakeLastPosition();

/// Forgets the history, when the gallery is back at the root by another way.
void Clear();

} // namespace pavilune::Navigation
