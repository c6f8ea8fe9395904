// Operations on stroke containers, lists of strokes and ink canvases. None of them deletes or moves a stroke because
// of its Selected flag.
#pragma once

#include "base/modes.h"
#include "platform/async/async.h"
#include "platform/files/storage_item.h"
#include "platform/ink/ink_stroke.h"

#include <vector>

namespace pavilune {

class InkCanvas;

namespace StrokeContainerHelper {

/// Keeps the first of strokes with equal bounds and times. True when it deleted any.
bool RemoveDuplicates(InkStrokeContainer& container);
/// Turns the translucent strokes of old files into highlighter strokes. True when it changed any.
bool ConvertHighlights(InkStrokeContainer& container);

/// Writes an ink stream to a new temporary file. Logs a failure and passes it on.
StorageFile SaveAsTempFile(const InkSnapshot& ink);
/// The same, with the work done on a worker.
Task<StorageFile> SaveAsTempFileAsync(InkSnapshot ink);

} // namespace StrokeContainerHelper

namespace InkStrokeListHelper {

InkStrokeList FilterSelected(const InkStrokeList& strokes);
void SetSelect(const InkStrokeList& strokes, bool value);
std::vector<InkStrokeId> GetKeys(const InkStrokeList& strokes);

/// What the point eraser hits, all left selected: the strokes that the container's SelectWithLine has just found,
/// those that lie wholly under the eraser at `point`, and those that end there.
InkStrokeList SplitStrokesWithPoint(const InkStrokeList& strokes, QPointF point);

} // namespace InkStrokeListHelper

namespace InkCanvasHelper {

/// Pen and mouse always ink; touch inks unless the mode keeps it for scrolling.
void SetMode(InkCanvas& canvas, InkInputModes mode);

} // namespace InkCanvasHelper

} // namespace pavilune
