// Waiting without blocking. These are the only coroutine helpers that the program uses, because each of
// them steps round a trap of QCoro 0.8. Three more rules hold for every coroutine:
//  - take parameters by value, and write no capturing coroutine lambdas;
//  - hold a shared_ptr, or check a QPointer, across every co_await;
//  - never `co_return member;`, which moves out of the member. Return a copy.
#pragma once

#include <QCoroFuture>
#include <QCoroTask>
#include <QFuture>
#include <QPromise>
#include <QtConcurrentRun>

#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

namespace pavilune {

template <typename T = void>
using Task = QCoro::Task<T>;

/// Decides how the user hears of a failure that nobody awaited. Without a handler it goes to standard error.
void SetFailureHandler(std::function<void(const QString& message)> handler);
void ReportFailure(const QString& message);

/// Runs `action`, and reports what it throws. For slots and event handlers: no exception may cross Qt's event loop.
void Guarded(const std::function<void()>& action);

/// Lets a task run on that nobody awaits, and reports its failure, which would otherwise vanish.
void Spawn(Task<> task);

template <typename T>
void Spawn(Task<T> task)
{
    Spawn([](Task<T> awaited) -> Task<> { co_await awaited; }(std::move(task)));
}

/// Runs `work` on the thread pool and resumes on the calling thread with its result or its own exception.
/// `work` must own what it touches. To stop it early, give it a flag.
template <typename Work, typename Result = std::invoke_result_t<Work&>>
Task<Result> RunOnWorker(Work work)
{
    // The outcome travels beside the future, which would wrap the exception and copy the result. `work` stays in
    // this frame, so whatever it captured is destroyed on the calling thread.
    std::exception_ptr failure;
    std::optional<std::conditional_t<std::is_void_v<Result>, bool, Result>> result;
    co_await QtConcurrent::run([&] {
        try {
            if constexpr (std::is_void_v<Result>)
                work();
            else
                result.emplace(work());
        } catch (...) {
            failure = std::current_exception();
        }
    });
    if (failure)
        std::rethrow_exception(failure);
    if constexpr (!std::is_void_v<Result>)
        co_return std::move(*result);
}

Task<> DelayAsync(std::chrono::milliseconds delay);

/// Resumes at the next emission of `signal` with true, or with false when `sender` is destroyed first.
template <typename Sender, typename Signal>
Task<bool> SignalAsync(Sender* sender, Signal signal)
{
    QPromise<bool> promise;
    promise.start();
    const auto finish = [&promise](bool emitted) {
        if (promise.future().isFinished())
            return;
        promise.addResult(emitted);
        promise.finish();
    };
    const QObject connections;
    QObject::connect(sender, signal, &connections, [&finish] { finish(true); });
    QObject::connect(sender, &QObject::destroyed, &connections, [&finish] { finish(false); });
    co_return co_await promise.future();
}

} // namespace pavilune
