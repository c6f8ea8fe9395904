// `faults monkey`: random pen, touch, mouse, wheel and key events for the whole window. The seed fixes the dice but not
// how long a save takes, so two runs with one seed drift apart.
#pragma once

#include <chrono>

namespace pavilune::faults {

/// In place of the autosave countdown, which so restless a user would never see run out.
inline constexpr std::chrono::milliseconds QuickCountdown{800};
/// In place of the 30 s that an idle worker of the pool lives. The fonts that its thread made go with it, so whatever
/// still uses them fails only once a rest has let it retire.
inline constexpr std::chrono::milliseconds WorkerLife{1000};

/// Gives the exit status.
int RunMonkey(int seed, int events);

} // namespace pavilune::faults
