// The notes to measure on. Their pages are written by the real saver.
#pragma once

#include "platform/files/storage_item.h"

#include <vector>

namespace pavilune::bench {

inline constexpr int DenseStrokes = 2000;

/// The folder in the library that holds the editor's notes.
StorageFolder Project();

// These return the name of a note that has never been opened.
QString NewNote(const std::vector<int>& strokesOfPages);
/// A long note repeats a few pages, as links to their files.
QString NewDenseNote(int pages, const StorageFolder& folder = Project());

} // namespace pavilune::bench
