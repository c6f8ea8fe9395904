// For whoever starts the editor to drive it: the first-run guide would take every key and tap.
#pragma once

#include "editor/help/help_overlay_settings.h"

namespace pavilune::test {

/// Makes the settings those of a user who has seen all help. Call it before the editor is first shown.
inline void SkipGuide()
{
    help::HelpOverlaySettings::SkipSetSaveLocation.Set(true);
    help::HelpOverlaySettings::MarkSeen();
    SettingsBase::Flush();
}

} // namespace pavilune::test
