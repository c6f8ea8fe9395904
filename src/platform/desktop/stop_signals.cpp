/*
 * Carries POSIX signals into Qt: the handler only adds to an eventfd, and a notifier in the event
 * loop reads that and emits Received.
 */
#include "platform/desktop/stop_signals.h"

#include <QSocketNotifier>

#include <sys/eventfd.h>

#include <cerrno>
#include <csignal>

namespace pavilune {
namespace {

/// Never closed, since a handler on another thread may still be about to write to it.
int wakeUp = -1;

void WakeEventLoop(int)
{
    // The handler may interrupt code that is about to read errno after a failed call.
    const int errorBefore = errno;
    eventfd_write(wakeUp, 1);
    errno = errorBefore;
}

void HandleWith(void (*handler)(int))
{
    struct sigaction action{};
    action.sa_handler = handler;
    action.sa_flags = SA_RESTART;
    for (const int number : {SIGTERM, SIGINT, SIGHUP})
        sigaction(number, &action, nullptr);
}

} // namespace

StopSignals::StopSignals()
{
    if (wakeUp < 0)
        wakeUp = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    connect(new QSocketNotifier(wakeUp, QSocketNotifier::Read, this), &QSocketNotifier::activated, this, [this] {
        eventfd_t count = 0;
        // Reading resets the counter, so signals that came close together may cause one emission.
        if (eventfd_read(wakeUp, &count) == 0)
            emit Received();
    });
    // Installed last, once the handler has a descriptor to write to.
    HandleWith(WakeEventLoop);
}

StopSignals::~StopSignals()
{
    HandleWith(SIG_DFL);
}

} // namespace pavilune
