// The temporary file that holds a page's strokes while the page is far from the screen. The page's StrokeLayer owns
// it. A loaded page starts with its ink here.
#pragma once

#include "platform/files/storage_item.h"

namespace pavilune {

class InkCacheLayer {
public:
    InkCacheLayer() = default;
    ~InkCacheLayer() { Clear(); }
    Q_DISABLE_COPY_MOVE(InkCacheLayer)

    /// Null when there is none.
    const StorageFile& File() const { return _file; }
    /// The strokes that are in the file alone, and not in memory.
    int GetNumStrokes() const { return _numStrokes; }

    /// Takes over `file`, in place of the one before.
    void Set(const StorageFile& file, int numStrokes);
    void SetNumStrokes(int numStrokes) { _numStrokes = numStrokes; }
    /// Deletes the file.
    void Clear() noexcept;

private:
    StorageFile _file;
    int _numStrokes = 0;
};

} // namespace pavilune
