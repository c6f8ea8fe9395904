/*
 * Asks Qt's reachability backend first and falls back on the addresses of the network interfaces.
 */
#include "platform/desktop/network.h"

#include <QNetworkInformation>
#include <QNetworkInterface>

#include <algorithm>

namespace pavilune::Network {

bool IsAvailable()
{
    using Reachability = QNetworkInformation::Reachability;
    // The default backend needs NetworkManager, which not every desktop has.
    if (QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability)) {
        // A state of Unknown is no answer, so it falls through to the addresses.
        if (const Reachability state = QNetworkInformation::instance()->reachability(); state != Reachability::Unknown)
            return state != Reachability::Disconnected;
    }
    return std::ranges::any_of(QNetworkInterface::allAddresses(), &QHostAddress::isGlobal);
}

} // namespace pavilune::Network
