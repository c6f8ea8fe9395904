#include "entities/ink/look_up.h"

#include "platform/ink/ink_stroke_container.h"

#include <unordered_set>

namespace pavilune::LookUp {
namespace {

/// From each stroke to its latest clone. A clone's id is the larger one, so every chain ends.
StrokeIdMap clones;

InkStrokePtr Find(const InkStrokeContainer& container, InkStrokeId id)
{
    if (InkStrokePtr itself = container.GetStrokeById(id))
        return itself;
    // A buffer may still hold older clones, which have missed later edits.
    InkStrokePtr newest;
    for (auto link = clones.find(id); link != clones.end(); link = clones.find(link->second)) {
        if (InkStrokePtr clone = container.GetStrokeById(link->second))
            newest = std::move(clone);
    }
    return newest;
}

} // namespace

void AddMap(const StrokeIdMap& map)
{
    for (const auto& [id, cloneId] : map) {
        if (cloneId > id)
            clones[id] = cloneId;
    }
}

InkStrokeList ItemsFromIds(const InkStrokeContainer& container, const std::vector<InkStrokeId>& ids)
{
    InkStrokeList strokes;
    std::unordered_set<InkStrokeId> found;
    for (const InkStrokeId id : ids) {
        if (InkStrokePtr stroke = Find(container, id); stroke && found.insert(stroke->Id()).second)
            strokes.push_back(std::move(stroke));
    }
    return strokes;
}

void Clear()
{
    clones.clear();
}

} // namespace pavilune::LookUp
