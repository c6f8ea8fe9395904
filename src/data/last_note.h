// Remembers in the settings which note is open, so that the editor comes back to it.
#pragma once

#include "data/notes/note.h"
#include "platform/async/async.h"
#include "platform/files/storage_item.h"

namespace pavilune::LastNote {

/// The library's note, or one rebuilt from its folder while the library is still being read, or else a new note.
Task<NotePtr> GetAsync();
void Set(const NotePtr& note);

/// When the library has been copied to another root: turns the open note, with its pages' handles, to its copy.
void FollowLibrary(const StorageFolder& oldRoot, const StorageFolder& newRoot);

} // namespace pavilune::LastNote
