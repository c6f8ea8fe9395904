// While it lives, whatever the Launcher would hand to another program is noted here instead.
#pragma once

#include "platform/desktop/launcher.h"

#include <QList>
#include <QUrl>

namespace pavilune::test {

class FakeLauncher {
public:
    FakeLauncher()
    {
        Launcher::Replace([this](const QUrl& address) {
            opened.append(address);
            return succeeds;
        });
    }
    ~FakeLauncher() { Launcher::Replace(nullptr); }

    FakeLauncher(const FakeLauncher&) = delete;
    FakeLauncher& operator=(const FakeLauncher&) = delete;

    QList<QUrl> opened;
    bool succeeds = true;
};

} // namespace pavilune::test
