/*
 * Moves a page's ink between the drawing layer, the selection layer and a cache file, and tells
 * real edits from such moves. Edits reach OnChanged, which marks the cache as out of date and
 * raises _revision; while _shifting is set they are ignored. A page is put away by WriteCacheAsync
 * and then Unload, which drops the strokes if the file is still current. It comes back by
 * ReadCacheAsync and then Restore, which borrows a canvas.
 */
#include "sheet/layers/stroke_layer.h"

#include "base/color_helper.h"
#include "base/drawing_attributes.h"
#include "entities/ink/cloner.h"
#include "entities/ink/ink_helpers.h"
#include "entities/ink/look_up.h"
#include "platform/ink/ink_canvas.h"
#include "platform/ink/ink_stream.h"
#include "setting/settings.h"

#include <QPointer>
#include <QScopedValueRollback>

#include <algorithm>
#include <tuple>

namespace pavilune {
namespace {

InkStrokeList Joined(InkStrokeList first, const InkStrokeList& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

} // namespace

StrokeLayer::StrokeLayer(QGraphicsItem* page, QGraphicsItem* selectedItems)
    : QGraphicsObject(page), _selectedItems(selectedItems)
{
    // The item paints nothing itself; the canvases that it holds show the ink.
    setFlag(ItemHasNoContents);
    connect(&_drawing, &InkLayer::Changed, this, &StrokeLayer::OnChanged);
    connect(&_selection, &InkLayer::Changed, this, &StrokeLayer::OnChanged);
}

void StrokeLayer::OnChanged()
{
    if (_shifting)
        return;
    _isCacheCurrent = false;
    // WriteCacheAsync compares this number before and after saving to notice edits made meanwhile.
    ++_revision;
    emit Changed();
}

int StrokeLayer::GetNumStrokes() const
{
    // The cache count is zero once its strokes are in memory, so no stroke is counted twice.
    return _cache.GetNumStrokes() + static_cast<int>(_drawing.GetStrokes().size() + _selection.GetStrokes().size());
}

InkStrokeList StrokeLayer::GetStrokes() const
{
    return Joined(_drawing.GetStrokes(), _selection.GetStrokes());
}

InkStrokeList StrokeLayer::ItemsFromIds(const std::vector<InkStrokeId>& ids) const
{
    return Joined(LookUp::ItemsFromIds(_drawing.Container(), ids), LookUp::ItemsFromIds(_selection.Container(), ids));
}

void StrokeLayer::DeleteStrokes(InkStrokeList strokes)
{
    // Both layers get the full list, since the strokes may be spread over the two.
    _drawing.Container().RemoveStrokes(strokes);
    _selection.Container().RemoveStrokes(std::move(strokes));
    if (_selection.GetStrokes().empty())
        _selection.ReleaseCanvas();
}

std::vector<InkStrokeId> StrokeLayer::MoveToDestinationSheet(StrokeLayer& destination, const InkStrokeList& strokes,
                                                             double dy)
{
    // Cloned before the deletion. The lookup is then registered, so that ItemsFromIds on the other
    // page can find the clones by the old ids.
    const Cloner cloner(strokes);
    DeleteStrokes(strokes);
    LookUp::AddMap(cloner.GetLookup());
    // The shift acts after the stroke's own transform, so dy is in page units even for a scaled
    // stroke.
    for (const InkStrokePtr& clone : cloner.GetCloned())
        clone->SetPointTransform(clone->PointTransform() * QTransform::fromTranslate(0, dy));
    destination._drawing.AddToLayer(cloner.GetCloned());
    return cloner.GetKeys();
}

void StrokeLayer::ShowOn(const InkStrokeList& strokes, const QColor& from, const QColor& to)
{
    for (const InkStrokePtr& stroke : strokes) {
        InkDrawingAttributes attributes = stroke->Attributes();
        std::optional<ColorHelper::GivenColor> given = ColorHelper::GivenOf(attributes.givenColor, attributes.givenOn);
        attributes.color = ColorHelper::Repapered(given, attributes.color, from, to);
        // Stored with the stroke, so that the next change of paper starts from the given colour
        // and not from the converted one.
        attributes.givenColor = given->color;
        attributes.givenOn = given->paper;
        stroke->SetAttributes(attributes);
    }
}

QRectF StrokeLayer::Select(const InkStrokeList& strokes)
{
    if (strokes.empty())
        return {};
    // Restores the former value on every way out, so nested moves and exceptions cannot leave
    // edits ignored.
    const QScopedValueRollback shifting(_shifting, true);
    const QRectF bounds = BoundingRectOf(strokes);
    InkCanvas& canvas = _selection.TakeCanvas(_selectedItems);
    // The selection canvas only shows ink; a press on it must not start a stroke.
    canvas.SetInputEnabled(false);
    // Its paper moves with it while it is dragged, so ink shows where it will lie, and no more of it than the page will
    // show: neither what a cut lets run on beyond an edge, nor what lies off the paper.
    canvas.SetSize(_size);
    _selection.AddToLayer(strokes);
    return bounds;
}

void StrokeLayer::UnselectAll()
{
    const QScopedValueRollback shifting(_shifting, true);
    _drawing.AddToLayer(_selection.GetStrokes());
    _selection.ReleaseCanvas();
}

void StrokeLayer::SetSize(QSizeF size)
{
    // Remembered for canvases that are borrowed later, by Select or Restore.
    _size = size;
    for (const InkLayer* layer : std::initializer_list<const InkLayer*>{&_drawing, &_selection}) {
        if (InkCanvas* canvas = layer->GetCanvas())
            canvas->SetSize(size);
    }
}

void StrokeLayer::SetCurrentPen(const PenAttributes& pen)
{
    _currentPen = pen;
    ConfigureCanvas();
}

void StrokeLayer::SetInking(bool inking)
{
    _inking = inking;
    ConfigureCanvas();
}

void StrokeLayer::ConfigureCanvas()
{
    InkCanvas* canvas = _drawing.GetCanvas();
    // The settings wait in the members; Restore calls this again once there is a canvas.
    if (!canvas)
        return;
    // A pooled canvas may have served a selection before, where Select turned its input off.
    canvas->SetInputEnabled(true);
    canvas->SetInking(_inking);
    canvas->SetDefaultDrawingAttributes(DrawingAttributes::Pen2Attributes(_currentPen));
    InkCanvasHelper::SetMode(*canvas, Settings::InkInputMode());
}

void StrokeLayer::KeepGivenColors()
{
    _givenColors.clear();
    const InkStrokeList strokes = _drawing.GetStrokes();
    if (std::ranges::none_of(strokes,
                             [](const InkStrokePtr& stroke) { return stroke->Attributes().givenColor.isValid(); }))
        return;
    // Strokes without a given colour get an entry too, since entries are matched by position: if
    // only the second of three has one, three pairs are kept.
    for (const InkStrokePtr& stroke : strokes)
        _givenColors.emplace_back(stroke->Attributes().givenColor, stroke->Attributes().givenOn);
}

void StrokeLayer::TakeBackGivenColors()
{
    const InkStrokeList strokes = _drawing.GetStrokes();
    // Positions mean something only while the counts agree; otherwise the colours are dropped and
    // the strokes stay as they were read.
    if (strokes.size() == _givenColors.size()) {
        for (std::size_t index = 0; index < strokes.size(); ++index) {
            InkDrawingAttributes attributes = strokes[index]->Attributes();
            std::tie(attributes.givenColor, attributes.givenOn) = _givenColors[index];
            strokes[index]->SetAttributes(attributes);
        }
    }
    _givenColors.clear();
}

void StrokeLayer::AddCacheData(const StorageFile& file, int numStrokes)
{
    _givenColors.clear();
    // Asked before the file is set, because GetNumStrokes() counts the cache as well. If the layer
    // already has strokes, the file alone is not the whole ink.
    _isCacheCurrent = GetNumStrokes() == 0;
    _cache.Set(file, numStrokes);
}

Task<> StrokeLayer::ReadCacheAsync()
{
    if (IsInMemory())
        co_return;
    // The layer may be destroyed while the task waits, so its members are touched only after this
    // pointer is checked.
    const QPointer self(this);
    InkSnapshot ink;
    try {
        // The path is copied into the lambda, so the worker never reaches into the layer.
        ink = co_await RunOnWorker(
            [path = _cache.File().Path()] { return InkStream::ReadExpected(StorageFile(path).ReadAll()); });
    } catch (...) {
        if (self) {
            _cache.Clear();
            // The strokes in memory are now all there is, and no file holds them.
            _isCacheCurrent = false;
        }
        throw;
    }
    if (!self)
        co_return;

    const QScopedValueRollback shifting(_shifting, true);
    // Strokes added while the rest lay in the file are set aside and put back after it, which
    // keeps the file's strokes first. The given colours go in between, while the positions still
    // match: with 5 strokes in the file and 2 later ones, the 5 pairs meet exactly 5 strokes.
    const InkStrokeList later = _drawing.GetStrokes();
    _drawing.Container().Load(ink);
    TakeBackGivenColors();
    _drawing.AddToLayer(later);
    _cache.SetNumStrokes(0);
}

Task<> StrokeLayer::WriteCacheAsync()
{
    // While strokes are still in the file, memory holds only a part of the ink, and saving that
    // would lose the rest.
    if (_isCacheCurrent || !IsInMemory())
        co_return;
    const QPointer self(this);
    const quint64 revision = _revision;
    StorageFile file;
    if (GetNumStrokes() > 0)
        file = co_await StrokeContainerHelper::SaveAsTempFileAsync(SnapshotOf(GetStrokes()));
    if (!self)
        co_return;
    // The count is 0 because the strokes also stay in memory.
    _cache.Set(file, 0);
    // If the ink changed from revision 7 to 8 during the save, the file is already out of date,
    // and Unload will refuse to drop the strokes.
    _isCacheCurrent = revision == _revision;
}

void StrokeLayer::Unload()
{
    if (!_isCacheCurrent)
        return;
    const QScopedValueRollback shifting(_shifting, true);
    // The count and the colours are taken while the strokes are still here. A selected stroke
    // would be counted in the cache and again in its layer: of 10 strokes with 2 selected, the
    // total would become 12.
    _cache.SetNumStrokes(GetNumStrokes());
    KeepGivenColors();
    // Cleared before the canvas goes, since ReleaseCanvas would otherwise carry the strokes over
    // into the layer's own container.
    _drawing.Container().Clear();
    _drawing.ReleaseCanvas();
}

void StrokeLayer::Clear()
{
    const QScopedValueRollback shifting(_shifting, true);
    _selection.Container().Clear();
    _selection.ReleaseCanvas();
    _drawing.Container().Clear();
    _cache.Clear();
    _givenColors.clear();
    // No file and no ink agree, so there is nothing to write.
    _isCacheCurrent = true;
}

void StrokeLayer::Restore()
{
    InkCanvas& canvas = _drawing.TakeCanvas(this);
    canvas.SetSize(_size);
    ConfigureCanvas();
    // Connected anew for each loan. A second call with the same canvas would connect twice and
    // deliver its signals twice.
    connect(&canvas, &InkCanvas::UnprocessedInput, this, &StrokeLayer::UnprocessedInput);
    connect(&canvas, &InkCanvas::StrokeStarted, this, &StrokeLayer::StrokeStarted);
    connect(&canvas, &InkCanvas::StrokeEnded, this, &StrokeLayer::StrokeEnded);
    connect(&canvas, &InkCanvas::StrokesCollected, this, &StrokeLayer::StrokesCollected);
}

} // namespace pavilune
