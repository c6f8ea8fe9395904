/*
 * Shows a preview box in the focus layer during the drag. The release focuses an existing box, or
 * adds the previewed one to page and history and then focuses it.
 */
#include "sheet/input/text_gesture.h"

#include "entities/text/text.h"
#include "sheet/history/history.h"
#include "sheet/sheet.h"

namespace pavilune {

TextGesture::TextGesture(Sheet& sheet, const PointerEvent& press) : _sheet(sheet)
{
    _preview.Start(press.position);
    sheet.GetTextLayer().Manager().Layers().AddToFocusLayer(*_preview.GetElement());
}

void TextGesture::Move(const PointerEvent& event)
{
    _preview.UpdatePreview(event.position);
}

void TextGesture::Release(const PointerEvent& event)
{
    Move(event);
    TextLayer& texts = _sheet.GetTextLayer();
    if (_preview.IsTap()) {
        // Returns before anything is added or recorded, so a tap on a box leaves the history
        // alone.
        if (const TextPtr found = texts.FindByPoint(event.position))
            return texts.Focus(*found);
        _preview.ExtendToPageWidth();
    }
    const TextPtr text = _preview.GetElement();
    _sheet.AddEntity(text);
    History::ExecuteAdd(_sheet, {text});
    texts.Focus(*text);
}

} // namespace pavilune
