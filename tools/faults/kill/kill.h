// `faults kill`: after a kill at any moment, every page is there, whole, in its old or its new state.
#pragma once

namespace pavilune::faults {

/// Gives the exit status.
int RunKills(int seed, int count);

} // namespace pavilune::faults
