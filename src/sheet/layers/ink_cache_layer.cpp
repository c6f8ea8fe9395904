#include "sheet/layers/ink_cache_layer.h"

#include <QFile>

namespace pavilune {

void InkCacheLayer::Set(const StorageFile& file, int numStrokes)
{
    Clear();
    _file = file;
    _numStrokes = numStrokes;
}

void InkCacheLayer::Clear() noexcept
{
    // One that stays behind goes with the rest of the temporary folder at the next start.
    if (_file)
        QFile::remove(_file.Path());
    _file = {};
    _numStrokes = 0;
}

} // namespace pavilune
