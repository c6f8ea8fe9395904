/*
 * Holds the fixed help pages and picks at most one set of them from the stored settings. The spans
 * point into constant arrays of static lifetime, so a caller may keep them.
 */
#include "editor/help/help_pages.h"

#include "editor/help/help_overlay_settings.h"

namespace pavilune::help {
namespace {

using enum HelpPage::Kind;

constexpr HelpPage Guide[]{
    {Lesson, "gestures", "HelpGesture/Title", "HelpGesture/Text"},
    {Lesson, "writing_area", "HelpWritingArea/Title", "HelpWritingArea/Text"},
    {Lesson, "back_to_pen", "HelpBackToPen/Title", "HelpBackToPen/Text"},
    {SettingUp, "setting_up", "SettingUp/Title", "SettingUp/Text", "ChangeFromSettings"},
};
constexpr HelpPage Question[]{{SettingUp, "setting_up", "SettingUp/Title", "SettingUp/Text", "CopyExistingNotes"}};
constexpr HelpPage CurrentTip[]{{Tip, "tip", "CurrentTip/Title", "CurrentTip/Text"}};

} // namespace

std::span<const HelpPage> DuePages()
{
    HelpOverlaySettings::FirstRun.SetUndefined();
    HelpOverlaySettings::SkipSetSaveLocation.SetUndefined();
    // Checked first, because the guide ends with the setting-up page itself and so covers the
    // question below.
    if (HelpOverlaySettings::FirstRun())
        return Guide;
    if (HelpOverlaySettings::SetSaveLocation())
        return Question;
    // Reached only when the location is settled, so a pending question puts off the tip.
    if (HelpOverlaySettings::ViewTip())
        return CurrentTip;
    return {};
}

} // namespace pavilune::help
