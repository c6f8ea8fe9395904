/*
 * Brings failures that no caller awaits to one place: spawned tasks and guarded actions both end
 * in ReportFailure, which calls the installed handler or else logs a warning.
 */
#include "platform/async/async.h"

#include "platform/error.h"

#include <QCoroTimer>
#include <QTimer>

namespace pavilune {
namespace {

std::function<void(const QString&)> failureHandler;

Task<> WatchAsync(Task<> task)
{
    try {
        co_await task;
    } catch (const std::exception& failure) {
        ReportFailure(MessageOf(failure));
    }
}

} // namespace

void SetFailureHandler(std::function<void(const QString&)> handler)
{
    failureHandler = std::move(handler);
}

void ReportFailure(const QString& message)
{
    if (failureHandler)
        failureHandler(message);
    else
        qWarning().noquote() << message;
}

void Guarded(const std::function<void()>& action)
{
    try {
        action();
    } catch (const std::exception& failure) {
        ReportFailure(MessageOf(failure));
    }
}

void Spawn(Task<> task)
{
    // The returned task is dropped on purpose. A QCoro task starts at once and runs on without its
    // handle, and WatchAsync owns the inner one.
    WatchAsync(std::move(task));
}

Task<> DelayAsync(std::chrono::milliseconds delay)
{
    QTimer timer;
    timer.setSingleShot(true);
    timer.start(delay);
    co_await timer;
}

} // namespace pavilune
