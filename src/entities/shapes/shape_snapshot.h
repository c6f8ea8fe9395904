// All there is to a shape, and its chunk: the kind's name, two points, the pen and, in "rSHP", the angle.
#pragma once

#include "base/pen_attributes.h"
#include "entities/entity_snapshot.h"
#include "entities/shapes/shape_kind.h"

namespace pavilune {

struct Chunk;

class ShapeSnapshot : public EntitySnapshot {
public:
    ShapeSnapshot(const ShapeKind& kind, const EntityGeometry& geometry, const PenAttributes& pen)
        : EntitySnapshot(geometry), _kind(&kind), _pen(pen)
    {}

    static bool IsShapeChunk(QByteArrayView type);
    /// Throws Error for a damaged chunk or a kind that is no shape.
    static ShapeSnapshot FromBuffer(const Chunk& chunk);

    const ShapeKind& Kind() const { return *_kind; }
    const PenAttributes& Pen() const { return _pen; }

    void Paint(QPainter& painter) const override;
    QByteArray ToBuffer() const override;

private:
    const ShapeKind* _kind;
    PenAttributes _pen;
};

} // namespace pavilune
