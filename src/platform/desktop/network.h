// What the desktop knows of the computer's connection.
#pragma once

namespace pavilune::Network {

/// Whether there is any, be it only a local one. It sends nothing.
bool IsAvailable();

} // namespace pavilune::Network
