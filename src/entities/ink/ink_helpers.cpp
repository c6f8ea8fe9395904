/*
 * Tidies stroke containers, writes ink to temporary files and gathers the strokes that the point
 * eraser hits. The Selected flag carries those hits: SplitStrokesWithPoint adds its own to the
 * flags already set, then returns every flagged stroke of its list, so a stale flag counts as a
 * hit. Both save functions take one path, and the file counter is the only state that lives here
 * between calls.
 */
#include "entities/ink/ink_helpers.h"

#include "base/drawing_attributes.h"
#include "base/geometry/point_helper.h"
#include "base/geometry/rect_helper.h"
#include "entities/ink/point_eraser.h"
#include "platform/error.h"
#include "platform/ink/ink_canvas.h"
#include "platform/ink/ink_stream.h"
#include "services/logging.h"
#include "storage/temp_files.h"

#include <algorithm>
#include <atomic>
#include <iterator>
#include <set>
#include <tuple>

namespace pavilune {
namespace {

// Atomic because saves may run on several workers at once, and each needs a number of its own. The
// first file is 1.gif.
std::atomic<quint64> lastTempFile = 0;

bool IsUnderEraser(const InkStroke& stroke, QPointF point, double tolerance)
{
    const InkStrokeData& data = *stroke.Data();
    // The empty check must stay ahead of first() and last(), which need a point. The bounds then
    // spare distant strokes the mapping below.
    if (data.points.isEmpty() || !RectHelper::IsPointInside(data.bounds, point, tolerance))
        return false;
    const auto isNear = [&](const InkPoint& end) {
        // Points are stored without the stroke's transform, so they are mapped before they are
        // compared with the eraser.
        return PointHelper::Near(data.transform.map(end.Position()), point, tolerance);
    };
    // That covers a stroke that lies wholly under the eraser, too.
    return isNear(data.points.first()) || isNear(data.points.last());
}

} // namespace

bool StrokeContainerHelper::RemoveDuplicates(InkStrokeContainer& container)
{
    // Bounds must match exactly. An absent time equals another absent time, so among strokes
    // without times the bounds alone decide.
    std::set<std::tuple<double, double, double, double, std::optional<qint64>, std::optional<qint64>>> seen;
    InkStrokeList duplicates;
    for (const InkStrokePtr& stroke : container.GetStrokes()) {
        const QRectF bounds = stroke->BoundingRect();
        const InkTimes times = stroke->Times();
        if (!seen.emplace(bounds.x(), bounds.y(), bounds.width(), bounds.height(), times.started, times.duration)
                 .second)
            duplicates.push_back(stroke);
    }
    // Deleting waits until the walk is over, so that the strokes do not change under the loop.
    container.RemoveStrokes(duplicates);
    return !duplicates.empty();
}

bool StrokeContainerHelper::ConvertHighlights(InkStrokeContainer& container)
{
    // Every stroke has its attributes set, so the result holds only as long as setting equal
    // attributes leaves the revision alone.
    const quint64 before = container.Revision();
    for (const InkStrokePtr& stroke : container.GetStrokes())
        stroke->SetAttributes(DrawingAttributes::Convert(stroke->Attributes()));
    return container.Revision() != before;
}

StorageFile StrokeContainerHelper::SaveAsTempFile(const InkSnapshot& ink)
{
    try {
        // The stream is built before the file, so ink that cannot be written leaves no empty file
        // behind.
        const QByteArray stream = InkStream::Write(ink);
        const StorageFile file = TempFiles::CreateTempFile(QString::number(++lastTempFile) + ".gif");
        file.Write(stream);
        return file;
    } catch (const std::exception& failure) {
        Logging::Message(MessageOf(failure));
        throw;
    }
}

Task<StorageFile> StrokeContainerHelper::SaveAsTempFileAsync(InkSnapshot ink)
{
    // The task owns the snapshot, so the caller need not keep it alive.
    return RunOnWorker([ink = std::move(ink)] { return SaveAsTempFile(ink); });
}

InkStrokeList InkStrokeListHelper::FilterSelected(const InkStrokeList& strokes)
{
    InkStrokeList selected;
    std::ranges::copy_if(strokes, std::back_inserter(selected), &InkStroke::Selected);
    return selected;
}

void InkStrokeListHelper::SetSelect(const InkStrokeList& strokes, bool value)
{
    for (const InkStrokePtr& stroke : strokes)
        stroke->SetSelected(value);
}

std::vector<InkStrokeId> InkStrokeListHelper::GetKeys(const InkStrokeList& strokes)
{
    std::vector<InkStrokeId> keys;
    std::ranges::transform(strokes, std::back_inserter(keys), &InkStroke::Id);
    return keys;
}

InkStrokeList InkStrokeListHelper::SplitStrokesWithPoint(const InkStrokeList& strokes, QPointF point)
{
    const double tolerance = PointEraser::GetTolerance();
    for (const InkStrokePtr& stroke : strokes) {
        if (IsUnderEraser(*stroke, point, tolerance))
            stroke->SetSelected(true);
    }
    // Filtering the whole list, not just the new hits, brings in what was selected before the
    // call.
    return FilterSelected(strokes);
}

void InkCanvasHelper::SetMode(InkCanvas& canvas, InkInputModes mode)
{
    canvas.SetTouchEnabled(mode == InkInputModes::TouchWithWritingPane || mode == InkInputModes::Touch);
}

} // namespace pavilune
