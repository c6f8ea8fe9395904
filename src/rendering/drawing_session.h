// Draws one snapshot of a page, layer upon layer, with a painter that is in page coordinates.
#pragma once

#include "entities/entity_snapshot.h"

class QPainter;

namespace pavilune {

struct PageSnapshot;

class DrawingSession {
public:
    enum class Road { FromEntities, AsShown };

    DrawingSession(QPainter& painter, const PageSnapshot& page) : _painter(painter), _page(page) {}

    void Draw(Road road);

private:
    void DrawEntities(const EntitySnapshots& entities);
    void DrawTexts();
    void DrawStrokes();

    QPainter& _painter;
    const PageSnapshot& _page;
};

} // namespace pavilune
