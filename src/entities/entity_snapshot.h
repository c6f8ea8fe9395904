// An entity as it was at one moment. It never changes and refers to nothing that lives on the UI thread, so a
// worker can draw it and write it while the user goes on editing.
#pragma once

#include "entities/entity_geometry.h"

#include <QByteArray>

#include <memory>
#include <vector>

class QPainter;

namespace pavilune {

class EntitySnapshot {
public:
    virtual ~EntitySnapshot() = default;

    const EntityGeometry& Geometry() const { return _geometry; }

    /// Draws what the screen showed, rotation included, without caret, selection or editing frame. The painter is
    /// in page coordinates, and is left as it was.
    virtual void Paint(QPainter& painter) const = 0;
    /// The entity's whole chunk of the page file.
    virtual QByteArray ToBuffer() const = 0;

protected:
    explicit EntitySnapshot(const EntityGeometry& geometry) : _geometry(geometry) {}

private:
    EntityGeometry _geometry;
};

/// Bottom to top.
using EntitySnapshots = std::vector<std::shared_ptr<const EntitySnapshot>>;

/// Their chunks, one after the other.
QByteArray ToBuffer(const EntitySnapshots& snapshots);

} // namespace pavilune
