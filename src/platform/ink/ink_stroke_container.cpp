/*
 * Keeps strokes in order and by id, and announces what happens to them. Additions come out as
 * Appended, removals and changed strokes as Invalidated areas, and each such step ends in Revise,
 * which takes a new revision and emits Changed. A stroke's pointer back to its container decides
 * membership here, so it has to be kept in step with both collections. Selecting only sets flags
 * on the strokes and leaves the revision alone.
 */
#include "platform/ink/ink_stroke_container.h"

#include "platform/ink/ink_geometry.h"
#include "platform/ink/ink_stream.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineF>
#include <QMimeData>

#include <algorithm>
#include <atomic>
#include <iterator>

namespace pavilune {
namespace {

constexpr auto InkMimeType = "application/x-pavilune-ink";

// Shared by all containers, so two of them do not come to bear the same revision.
std::atomic<quint64> lastRevision = 0;

// Sets the flag of every stroke, hit or not, so an earlier selection is replaced. Returns the
// bounds of the hit strokes together, or a null rectangle when there are none.
QRectF Select(const InkStrokeList& strokes, const auto& isHit)
{
    QRectF bounds;
    for (const InkStrokePtr& stroke : strokes) {
        stroke->SetSelected(isHit(*stroke->Data()));
        if (stroke->Selected())
            bounds |= stroke->BoundingRect();
    }
    return bounds;
}

void Move(InkStroke& stroke, QPointF offset)
{
    // The translation stands on the right and so applies after the stroke's own transform: a
    // stroke scaled by 2 and moved by 10 shifts by 10, not 20.
    stroke.SetPointTransform(stroke.PointTransform() * QTransform::fromTranslate(offset.x(), offset.y()));
}

} // namespace

InkStrokeContainer::InkStrokeContainer() : _revision(++lastRevision) {}

InkStrokeContainer::~InkStrokeContainer()
{
    // Strokes may outlive the container, and a later change to one would otherwise call into a
    // destroyed object.
    for (const InkStrokePtr& stroke : _strokes)
        stroke->_container = nullptr;
}

InkStrokePtr InkStrokeContainer::GetStrokeById(InkStrokeId id) const
{
    const auto found = _byId.find(id);
    return found == _byId.end() ? nullptr : found->second;
}

InkStrokeList InkStrokeContainer::GetSelected() const
{
    InkStrokeList selected;
    std::ranges::copy_if(_strokes, std::back_inserter(selected), &InkStroke::Selected);
    return selected;
}

QRectF InkStrokeContainer::BoundingRect() const
{
    return BoundingRectOf(_strokes);
}

InkSnapshot InkStrokeContainer::Snapshot() const
{
    return SnapshotOf(_strokes);
}

void InkStrokeContainer::AddStroke(const InkStrokePtr& stroke)
{
    AddStrokes({stroke});
}

void InkStrokeContainer::AddStrokes(InkStrokeList strokes)
{
    for (const InkStrokePtr& stroke : strokes) {
        // The whole list is handed over, and the other container picks out its own strokes. Their
        // pointers are null afterwards, so each former container is asked only once.
        if (stroke->_container && stroke->_container != this)
            stroke->_container->RemoveStrokes(strokes);
    }
    InkSnapshot added;
    for (const InkStrokePtr& stroke : strokes) {
        // Skips a stroke that is already here or stands twice in the list.
        if (!_byId.emplace(stroke->Id(), stroke).second)
            continue;
        stroke->_container = this;
        _strokes.push_back(stroke);
        added.push_back(stroke->Data());
    }
    if (added.empty())
        return;
    emit Appended(added);
    Revise();
}

// Takes the list by value because it is filtered here, and because Clear passes `_strokes` itself,
// which shrinks below.
void InkStrokeContainer::RemoveStrokes(InkStrokeList strokes)
{
    std::erase_if(strokes, [this](const InkStrokePtr& stroke) { return stroke->_container != this; });
    if (strokes.empty())
        return;
    for (const InkStrokePtr& stroke : strokes) {
        stroke->_container = nullptr;
        _byId.erase(stroke->Id());
    }
    // The cleared pointers mark what has to go, so a single pass removes any number of strokes.
    // The signals follow only once both collections are up to date.
    std::erase_if(_strokes, [](const InkStrokePtr& stroke) { return !stroke->_container; });
    for (const InkStrokePtr& stroke : strokes)
        emit Invalidated(stroke->BoundingRect());
    Revise();
}

// Each stroke reports its own move through StrokeChanged, so Changed is emitted once for every
// stroke moved. Strokes of other containers are left alone.
void InkStrokeContainer::MoveStrokes(const InkStrokeList& strokes, QPointF offset)
{
    for (const InkStrokePtr& stroke : strokes) {
        if (stroke->_container == this)
            Move(*stroke, offset);
    }
}

void InkStrokeContainer::Clear()
{
    RemoveStrokes(_strokes);
}

QRectF InkStrokeContainer::SelectWithPolyLine(const QList<QPointF>& lasso)
{
    const QPolygonF polygon(lasso);
    return Select(_strokes,
                  [&](const InkStrokeData& stroke) { return InkGeometry::LiesMostlyInside(stroke, polygon); });
}

QRectF InkStrokeContainer::SelectWithLine(QPointF from, QPointF to, double reach)
{
    const QLineF line(from, to);
    return Select(_strokes, [&](const InkStrokeData& stroke) { return InkGeometry::Touches(stroke, line, reach); });
}

void InkStrokeContainer::MoveSelected(QPointF offset)
{
    MoveStrokes(GetSelected(), offset);
}

void InkStrokeContainer::CopySelectedToClipboard() const
{
    const InkStrokeList selected = GetSelected();
    if (selected.empty())
        return;
    auto content = std::make_unique<QMimeData>();
    content->setData(InkMimeType, InkStream::Write(SnapshotOf(selected)));
    // The clipboard takes ownership of the content.
    QGuiApplication::clipboard()->setMimeData(content.release());
}

bool InkStrokeContainer::CanPasteFromClipboard()
{
    const QMimeData* content = QGuiApplication::clipboard()->mimeData();
    return content && content->hasFormat(InkMimeType);
}

InkStrokeList InkStrokeContainer::PasteFromClipboard(QPointF position)
{
    if (!CanPasteFromClipboard())
        return {};
    const QByteArray stream = QGuiApplication::clipboard()->mimeData()->data(InkMimeType);
    InkStrokeList strokes = StrokesOf(InkStream::ReadExpected(stream));
    // Brings the top left corner of the pasted ink to `position`: bounds that start at (40, 30),
    // pasted at (100, 100), move by (60, 70). The strokes are in no container yet, so moving them
    // emits nothing, and AddStrokes announces them once, in place.
    const QPointF offset = position - BoundingRectOf(strokes).topLeft();
    for (const InkStrokePtr& stroke : strokes)
        Move(*stroke, offset);
    AddStrokes(strokes);
    return strokes;
}

QByteArray InkStrokeContainer::Save() const
{
    return InkStream::Write(Snapshot());
}

void InkStrokeContainer::Load(QByteArrayView stream)
{
    // The stream is read in full before anything is cleared, so damaged ink throws and leaves the
    // present strokes as they are.
    Load(InkStream::ReadExpected(stream));
}

void InkStrokeContainer::Load(const InkSnapshot& ink)
{
    Clear();
    AddStrokes(StrokesOf(ink));
}

void InkStrokeContainer::StrokeChanged(const QRectF& before, const QRectF& after)
{
    emit Invalidated(before);
    emit Invalidated(after);
    Revise();
}

void InkStrokeContainer::Revise()
{
    // Set before the signal, so that whoever hears Changed finds the new revision.
    _revision = ++lastRevision;
    emit Changed();
}

} // namespace pavilune
