/*
 * Creates the shared object on the first call to Instance.
 */
#include "editor/controls/colors/palette_events.h"

namespace pavilune::editor {

PaletteEvents* PaletteEvents::Instance()
{
    static PaletteEvents events;
    return &events;
}

} // namespace pavilune::editor
