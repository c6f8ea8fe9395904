/*
 * Holds the open note's paper in one shared object, which the measures read afresh on each call.
 */
#include "setting/settings_current.h"

#include "base/page_metrics.h"
#include "setting/settings.h"

namespace pavilune::SettingsCurrent {

PaperSettings& Paper()
{
    // Starts with the struct's own defaults; those from Settings arrive with SetDefaultSettings.
    static PaperSettings paper;
    return paper;
}

QSizeF PageSize()
{
    return Paper().PageSize();
}

double PaddedWidth()
{
    return PageSize().width() - 2 * RedLineOffset;
}

void SetDefaultSettings()
{
    // Assigns into the same object, so references from Paper() stay valid and see the new values.
    Paper() = {.standard = Settings::PaperStandard(),
               .landscape = Settings::PaperLandscape(),
               .borderLine = Settings::BorderLine(),
               .paperName = Settings::PaperName(),
               .backgroundColor = Settings::BackgroundColor(),
               .saveFullPage = Settings::SaveFullPage(),
               .saveBackground = Settings::SaveBackground()};
}

} // namespace pavilune::SettingsCurrent
