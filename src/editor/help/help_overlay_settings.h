// What the help overlay remembers of what the user has seen.
#pragma once

#include "setting/setting.h"

namespace pavilune::help::HelpOverlaySettings {

extern const Setting<bool> FirstRun;
extern const Setting<bool> SkipSetSaveLocation;

/// Whether the tip of this major and minor version has not been seen yet.
bool ViewTip();
/// Whether the notes still lie in the local folder, and the user has not said that they may.
bool SetSaveLocation();

/// The first run is over, and so is this version's tip.
void MarkSeen();

} // namespace pavilune::help::HelpOverlaySettings
