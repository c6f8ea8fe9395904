// Names items of a page by their ids. It is how the history refers to them.
#pragma once

#include "entities/entity.h"
#include "platform/ink/ink_stroke.h"

#include <vector>

namespace pavilune {

struct Keys {
    static Keys Of(const InkStrokeList& strokes, const EntityList& entities = {});
    static Keys Of(const EntityList& entities) { return Of({}, entities); }

    bool IsEmpty() const { return *this == Keys(); }
    bool operator==(const Keys&) const = default;

    std::vector<InkStrokeId> strokes;
    std::vector<int> shapes;
    std::vector<int> pictures;
    std::vector<int> texts;
};

} // namespace pavilune
