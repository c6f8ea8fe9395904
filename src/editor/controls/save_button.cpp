/*
 * Greys the save icon while there is nothing to save.
 */
#include "editor/controls/save_button.h"

#include "data/notes/note.h"

#include <utility>

namespace pavilune::editor {
namespace {

constexpr QColor UpToDateColor(125, 125, 125, 160);

} // namespace

void SaveButton::SetSaveButtonState(const Note& note, bool upToDate)
{
    // A temporary note counts as unsaved even when up to date.
    const bool saved = upToDate && !note.IsTempNote();
    if (std::exchange(_saved, saved) != saved)
        setIcon(GlyphIcon(Glyph::Save, saved ? UpToDateColor : QColor()));
}

} // namespace pavilune::editor
