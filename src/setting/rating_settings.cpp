/*
 * Keeps a capped count of the program's starts and a flag for the rating request in the settings.
 */
#include "setting/rating_settings.h"

#include "setting/setting.h"

#include <algorithm>
#include <cstdint>

namespace pavilune::RatingSettings {
namespace {

constexpr int LaunchesBeforeAsking = 20;
/// Numbers in the settings have 16 bits.
constexpr int MostLaunches = INT16_MAX;

const Setting<int> AppLaunched{"appLanched", 0};
const Setting<bool> RatingRequested{"ratingRequested1", false};

} // namespace

void IncrementLaunch()
{
    RatingRequested.SetUndefined();
    // Limiting before adding holds the count at 32767: both 32766 and 32767 lead to it.
    AppLaunched.Set(std::min(AppLaunched(), MostLaunches - 1) + 1);
}

bool AppLaunchedMultipleTimes()
{
    // The 21st start is the first to pass.
    return AppLaunched() > LaunchesBeforeAsking;
}

bool HasRequestedRatingAlready()
{
    return RatingRequested();
}

void RequestedRating()
{
    RatingRequested.Set(true);
}

} // namespace pavilune::RatingSettings
