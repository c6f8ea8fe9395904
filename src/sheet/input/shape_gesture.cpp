/*
 * Creates a shape at the press, shows it in the drawing layer while the drag reshapes it, and
 * hands it to the page and the history at the release.
 */
#include "sheet/input/shape_gesture.h"

#include "entities/shapes/shape.h"
#include "sheet/history/history.h"
#include "sheet/sheet.h"

namespace pavilune {

ShapeGesture::ShapeGesture(Sheet& sheet, const PointerEvent& press)
    : _sheet(sheet), _shape(ShapeFactory::Create(Sheet::ShapeType))
{
    _shape->Geometry().p1 = _shape->Geometry().p2 = press.position;
    _shape->SetAttributes(sheet.GetStrokeLayer().GetCurrentPen());
    _shape->UpdatePoints();
    sheet.GetShapeLayer().Manager().Layers().AddToDrawingLayer(*_shape);
}

void ShapeGesture::Move(const PointerEvent& event)
{
    if (_shape->Kind().shapeClass == ShapeClass::Circle)
        _shape->Geometry().SetP2Constrained(event.position);
    else
        _shape->Geometry().p2 = event.position;
    _shape->UpdatePoints();
}

void ShapeGesture::Release(const PointerEvent& event)
{
    // The release point counts as a last move, so p2 is current before the size is tested.
    Move(event);
    // A shape without any size could be neither seen nor selected.
    if (_shape->Geometry().IsEmpty())
        return;
    _sheet.AddEntity(_shape);
    History::ExecuteAdd(_sheet, {_shape});
    // Lets SheetInput retract the shape if the drag was a finger's tap.
    _added = Keys::Of({_shape});
}

} // namespace pavilune
