// Where a test has to press to take hold of a selection's handle.
#pragma once

#include "sheet/selection/selection.h"
#include "sheet/selection/selection_layer.h"
#include "sheet/sheet.h"

#include <map>

namespace pavilune::test {

/// The scene position of each handle that the page shows, by its number of Vertex.
inline std::map<int, QPointF> HandlesOf(const Sheet& page)
{
    std::map<int, QPointF> handles;
    for (const Adorner& handle : page.GetSelection().GetSelectionLayer()->GetAdorners().Handles())
        handles[handle.index] = page.mapToScene(handle.center);
    return handles;
}

} // namespace pavilune::test
