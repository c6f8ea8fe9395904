/*
 * Runs one shared countdown and asks the user when a save is still under way. Start, Stop and the
 * holds change only _running and _holds, and Update derives the timer's state from both.
 * Suspension stands apart: Start and the timeout check it themselves.
 */
#include "sheet/saving/save_timer.h"

#include "platform/ui/busy_ring.h"
#include "services/message_service.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

namespace pavilune {
namespace {

constexpr std::chrono::milliseconds PollInterval{50};

} // namespace

SaveTimer::Hold::Hold()
{
    // Holds are counted, so of two that overlap only the end of the last lets the countdown go on.
    ++Instance()->_holds;
    Instance()->Update();
}

SaveTimer::Hold::~Hold()
{
    --Instance()->_holds;
    Instance()->Update();
}

SaveTimer::SaveTimer() : QObject(QCoreApplication::instance())
{
    _timer.setInterval(Countdown);
    connect(&_timer, &QTimer::timeout, this, [this] {
        // Stopping comes first because the timer repeats, and so that a slot that calls Start is
        // not undone.
        Stop();
        if (!_suspended)
            emit TimerTick();
    });
}

SaveTimer* SaveTimer::Instance()
{
    static auto* const instance = new SaveTimer;
    return instance;
}

void SaveTimer::Initialize(std::chrono::milliseconds countdown)
{
    Stop();
    Instance()->_timer.setInterval(countdown);
    Instance()->_suspended = false;
}

void SaveTimer::Start()
{
    if (Instance()->_suspended)
        return;
    Instance()->_running = true;
    Instance()->Update();
}

void SaveTimer::Stop()
{
    Instance()->_running = false;
    Instance()->Update();
}

bool SaveTimer::IsRunning()
{
    return Instance()->_timer.isActive();
}

void SaveTimer::Update()
{
    // Starting an active timer begins its interval again, which is how each Start gives a full
    // countdown.
    if (_running && _holds == 0)
        _timer.start();
    else
        _timer.stop();
}

void SaveTimer::Suspend()
{
    Instance()->_suspended = true;
}

void SaveTimer::Resume()
{
    // Has to be cleared first, as Start returns at once while suspended.
    Instance()->_suspended = false;
    Start();
}

Task<QString> SaveTimer::PromptIfSavingIsInProgressAsync()
{
    // A quick save is not worth a question.
    for (const QDeadlineTimer patience(BusyRing::Delay); InProgress && !patience.hasExpired();)
        co_await DelayAsync(PollInterval);
    // Checked again because the loop also ends when the save does.
    if (!InProgress)
        co_return QString();
    const QString answer = co_await MessageService::ShowConfirmationAsync("SavingInProgress", "SavingInProgressText",
                                                                          "Continue", "Cancel");
    if (answer == "Continue")
        InProgress = false;
    co_return answer;
}

} // namespace pavilune
