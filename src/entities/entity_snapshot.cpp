/*
 * Concatenates entity chunks in stacking order; an empty list yields an empty array.
 */
#include "entities/entity_snapshot.h"

namespace pavilune {

QByteArray ToBuffer(const EntitySnapshots& snapshots)
{
    QByteArray chunks;
    for (const auto& snapshot : snapshots)
        chunks += snapshot->ToBuffer();
    return chunks;
}

} // namespace pavilune
