/*
 * Keeps the flags that decide which help is due, and clears them once it has been seen.
 */
#include "editor/help/help_overlay_settings.h"

#include "platform/desktop/product.h"
#include "setting/settings.h"

namespace pavilune::help::HelpOverlaySettings {
namespace {

const Setting<QString> LastTip{"lastTip", {}};

QString CurrentVersion()
{
    // The third part of the version is left out, so going from 2.3.1 to 2.3.2 does not bring the
    // tip back.
    return QString("%1.%2").arg(Product::Version().majorVersion()).arg(Product::Version().minorVersion());
}

} // namespace

const Setting<bool> FirstRun{"firstTimeRun", true};
const Setting<bool> SkipSetSaveLocation{"skipSetSaveLocation", false};

bool ViewTip()
{
    return LastTip() != CurrentVersion();
}

bool SetSaveLocation()
{
    return !SkipSetSaveLocation() && Settings::AppFolderOption() == Settings::LocalFolder;
}

void MarkSeen()
{
    FirstRun.Set(false);
    LastTip.Set(CurrentVersion());
}

} // namespace pavilune::help::HelpOverlaySettings
