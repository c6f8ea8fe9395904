// All there is to a picture, and its chunk: the source rectangle, then the crop window in "nIMG" and "rIMG", the
// angle in "rIMG", and the picture file. The older "sIM2", "nIM2" and "rIM2" end in raw pixels, and are only read.
#pragma once

#include "entities/entity_snapshot.h"
#include "entities/pictures/picture_source.h"

namespace pavilune {

struct Chunk;

class PictureSnapshot : public EntitySnapshot {
public:
    PictureSnapshot(const EntityGeometry& geometry, PictureSourcePtr source)
        : EntitySnapshot(geometry), _source(std::move(source))
    {}

    static bool IsPictureChunk(QByteArrayView type);
    /// Throws Error for a damaged chunk.
    static PictureSnapshot FromBuffer(const Chunk& chunk);

    const PictureSourcePtr& Source() const { return _source; }

    /// Decodes the picture, so it is for workers.
    void Paint(QPainter& painter) const override;
    QByteArray ToBuffer() const override;

private:
    PictureSourcePtr _source;
};

} // namespace pavilune
