// `faults disk`: when a save can't write, the old files stay, the user is told, and the next save succeeds once the
// cause is gone.
#pragma once

#include "faults/disk/small_disk.h"

namespace pavilune::faults {

/// The home folder must lie on `disk`. Gives the exit status.
int RunDiskFaults(const SmallDisk& disk);

} // namespace pavilune::faults
