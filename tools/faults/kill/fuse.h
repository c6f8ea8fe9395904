// Kills this process with SIGKILL, but only between Light and Quench, so a kill is sure to fall inside an operation.
#pragma once

#include <chrono>

namespace pavilune::faults::Fuse {

/// Whichever runs out first; 0 never does. Most of an operation's time passes in computing and waiting, so the clock
/// alone would hardly ever fall between two renames.
struct Length {
    std::chrono::microseconds time{};
    /// The moments just before and just after each rename or sync, on any thread.
    int diskSteps = 0;
};

void Light(Length length);
/// Gives what has passed since Light.
Length Quench();

} // namespace pavilune::faults::Fuse
