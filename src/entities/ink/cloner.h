// Clones strokes, and remembers which clone came from which stroke. The clones are in no container.
#pragma once

#include "platform/ink/ink_stroke.h"

#include <unordered_map>
#include <vector>

namespace pavilune {

/// From a stroke's id to its clone's.
using StrokeIdMap = std::unordered_map<InkStrokeId, InkStrokeId>;

class Cloner {
public:
    explicit Cloner(const InkStrokeList& strokes);

    /// The clones and their ids, in the order of the input.
    const InkStrokeList& GetCloned() const { return _cloned; }
    std::vector<InkStrokeId> GetKeys() const;
    const StrokeIdMap& GetLookup() const { return _lookup; }

private:
    StrokeIdMap _lookup;
    InkStrokeList _cloned;
};

} // namespace pavilune
