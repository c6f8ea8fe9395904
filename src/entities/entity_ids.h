// The counters that name entities, one for each kind. An id holds for one run and is never stored. UI thread only.
#pragma once

namespace pavilune::EntityIds {

int NextShapeId();
int NextPictureId();
int NextTextId();

} // namespace pavilune::EntityIds
