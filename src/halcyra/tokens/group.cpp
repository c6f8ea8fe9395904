/*
 * Finds the word that names a group's purpose, and walks a group's tokens in depth.
 */
#include "halcyra/tokens/group.h"

namespace halcyra {

const Token* Group::Destination() const
{
    const size_t index = !contents.empty() && contents.front().Is(TokenKind::IgnoreUnrecognized) ? 1 : 0;
    // The bounds check covers an empty group and a lone \*. The pointer refers into contents.
    return index < contents.size() && contents[index].IsWord() ? &contents[index] : nullptr;
}

bool Group::HasDestination(TokenKind kind) const
{
    const Token* destination = Destination();
    return destination && destination->Is(kind);
}

void Group::Flatten(const std::function<bool(const Group&)>& enter,
                    const std::function<void(const Token&)>& visit) const
{
    for (const Token& token : contents) {
        const Group* nested = Of(token);
        // A nested group is not itself visited; if refused, its contents are left out too.
        if (!nested)
            visit(token);
        else if (enter(*nested))
            nested->Flatten(enter, visit);
    }
}

} // namespace halcyra
