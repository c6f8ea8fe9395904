// The moments at which the program must put its work in a safe place: the window is closed or minimised, the desktop
// session ends, or a signal asks it to stop. App drives this; the rest of the program reads and listens.
#pragma once

#include "platform/async/async.h"

#include <QObject>

namespace pavilune {

class Suspension : public QObject {
    Q_OBJECT

public:
    static Suspension& Instance();

    /// True only while the suspension save runs.
    static bool IsSuspending();

    /// Emits Suspending, and awaits `save` with IsSuspending set. A failure of `save` is passed on.
    Task<> SuspendAsync(std::function<Task<>()> save);
    /// Emits Resumed if the program was suspended.
    void Resume();

signals:
    void Suspending();
    void Resumed();

private:
    Suspension() = default;

    int _saves = 0;
    bool _suspended = false;
};

} // namespace pavilune
