/*
 * Sends work to another thread and checks that its result, its exception or a signal comes back to
 * the waiting side. A spawned task has nobody waiting, so its failure goes to the installed
 * handler instead.
 */
#include "platform/async/async.h"
#include "platform/error.h"
#include "support/test_support.h"

#include <QScopeGuard>
#include <QThread>
#include <QTimer>

namespace pavilune {
namespace {

using test::Await;

TEST(Async, AWorkerRunsElsewhereAndHandsBackAMoveOnlyResult)
{
    const auto thread = Await(RunOnWorker([] { return std::make_unique<QThread*>(QThread::currentThread()); }));
    EXPECT_NE(*thread, QThread::currentThread());
}

TEST(Async, AWorkersExceptionArrivesAsItWasThrown)
{
    EXPECT_THAT([] { Await(RunOnWorker([] { throw Error("full"); })); }, testing::ThrowsMessage<Error>("full"));
}

TEST(Async, TheFailureOfASpawnedTaskIsReported)
{
    QString reported;
    SetFailureHandler([&](const QString& message) { reported = message; });
    // Declared after the string that the handler refers to, so the handler is taken out first.
    const auto reset = qScopeGuard([] { SetFailureHandler({}); });

    Spawn(RunOnWorker([]() -> int { throw Error("lost"); }));
    EXPECT_TRUE(test::WaitUntil([&] { return reported == "lost"; }));
}

TEST(Async, AwaitingASignalEndsWithTheSignalOrWithItsSender)
{
    auto* timer = new QTimer;
    timer->start(1);
    EXPECT_TRUE(Await(SignalAsync(timer, &QTimer::timeout)));

    timer->stop();
    timer->deleteLater();
    // The timer still lives here, as deleteLater acts only once events are processed.
    EXPECT_FALSE(Await(SignalAsync(timer, &QTimer::timeout)));
}

} // namespace
} // namespace pavilune
