#include "sheet/erasers/sheet_eraser.h"

#include "entities/ink/point_eraser.h"
#include "entities/ink/stroke_splitter.h"
#include "setting/settings.h"
#include "sheet/history/history.h"
#include "sheet/input/custom_cursor.h"
#include "sheet/selection/selection.h"
#include "sheet/sheet.h"

namespace pavilune {
namespace {

void EraseWithStroke(Sheet& sheet, QPointF a, QPointF b)
{
    // What the eraser lies on, as far as it reaches: on its way there or not.
    const double reach = PointEraser::GetTolerance();
    History::ExecuteDelete(sheet, sheet.GetStrokeLayer().Drawing().SelectDrawingLayerWithLine(a, b, reach),
                           sheet.GetShapeLayer().HitTest(a, b, reach));
}

void EraseStrokesWithPoint(Sheet& sheet, QPointF a, QPointF b)
{
    InkStrokeList cut;
    InkStrokeList pieces;
    for (const InkStrokePtr& stroke : sheet.GetStrokeLayer().Drawing().SelectWithLine(a, b)) {
        const InkStrokeList rest = StrokeSplitter::Split(*stroke, a, b, PointEraser::GetTolerance());
        if (StrokeSplitter::IsWhole(rest, *stroke))
            continue;
        cut.push_back(stroke);
        pieces.insert(pieces.end(), rest.begin(), rest.end());
    }
    History::ExecuteReplace(sheet, cut, {}, pieces);
}

void EraseShapesWithPoint(Sheet& sheet, QPointF a, QPointF b)
{
    const auto [shapes, pieces] = sheet.GetShapeLayer().SplitWithLine(a, b);
    History::ExecuteReplace(sheet, {}, shapes, pieces);
}

/// The pages that the eraser reaches on its way from `a` to `b`, scene points, and `start` among them.
std::vector<Sheet*> PagesOnTheWay(Sheet& start, QPointF a, QPointF b)
{
    const double reach = PointEraser::GetTolerance();
    const QRectF way = QRectF(a, b).normalized().adjusted(-reach, -reach, reach, reach);
    std::vector<Sheet*> pages = start.GetSelection().Pages();
    std::erase_if(pages,
                  [&](const Sheet* page) { return page != &start && !page->sceneBoundingRect().intersects(way); });
    return pages;
}

} // namespace

void EraseSegment(Sheet& sheet, QPointF a, QPointF b)
{
    if (sheet.IsCached())
        return;
    if (Settings::EraserMode() == EraserModes::Stroke)
        return EraseWithStroke(sheet, a, b);
    EraseStrokesWithPoint(sheet, a, b);
    EraseShapesWithPoint(sheet, a, b);
}

SheetEraser::SheetEraser(Sheet& sheet, const PointerEvent& press) : _sheet(&sheet), _startPoint(press.scenePosition) {}

SheetEraser::~SheetEraser()
{
    CustomCursor::Hide();
}

void SheetEraser::Move(const PointerEvent& event)
{
    if (!_sheet)
        return;
    CustomCursor::EraserMove(event.viewPosition);
    for (Sheet* page : PagesOnTheWay(*_sheet, _startPoint, event.scenePosition))
        EraseSegment(*page, page->mapFromScene(_startPoint), page->mapFromScene(event.scenePosition));
    _startPoint = event.scenePosition;
    _moved = true;
}

void SheetEraser::Release(const PointerEvent& event)
{
    // A click erases where it is. A finger's tap does not, as it may be half of a double tap.
    if (!_moved && event.device != PointerDevice::Touch)
        Move(event);
    if (_sheet && Settings::BackToPen())
        emit _sheet->ModeChangeRequested(Modes::Inking);
}

} // namespace pavilune
