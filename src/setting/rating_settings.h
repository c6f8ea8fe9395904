// What decides whether the user is asked to rate the program: how often it has been started, and whether it has asked.
#pragma once

namespace pavilune::RatingSettings {

/// Once for every start. It also writes the defaults.
void IncrementLaunch();
bool AppLaunchedMultipleTimes();

bool HasRequestedRatingAlready();
void RequestedRating();

} // namespace pavilune::RatingSettings
