// The process-wide autosave countdown and the flag that a save of the note is running. Every change of a page
// restarts the countdown; the editor saves when it runs out.
#pragma once

#include "platform/async/async.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>

namespace pavilune {

class SaveTimer : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::seconds Countdown{10};

    /// Keeps the countdown from running out during a gesture. One that was running, or is started meanwhile,
    /// begins afresh when the last hold ends.
    class Hold {
    public:
        Hold();
        ~Hold();
        Q_DISABLE_COPY_MOVE(Hold)
    };

    /// Set by the save loop for the length of one pass.
    static inline bool InProgress = false;

    /// The sender of TimerTick.
    static SaveTimer* Instance();

    /// Leaves the countdown stopped and not suspended.
    static void Initialize(std::chrono::milliseconds countdown = Countdown);

    /// Begins a full countdown, unless autosave is suspended.
    static void Start();
    static void Stop();
    static bool IsRunning();

    /// While suspended, the countdown is not restarted and its end goes unannounced.
    static void Suspend();
    /// Also begins a full countdown.
    static void Resume();

    /// Empty when no save is running. Otherwise the user's answer, "Continue" or "Cancel"; continuing clears
    /// InProgress.
    static Task<QString> PromptIfSavingIsInProgressAsync();

signals:
    void TimerTick();

private:
    SaveTimer();
    void Update();

    QTimer _timer;
    bool _running = false;
    bool _suspended = false;
    int _holds = 0;
};

} // namespace pavilune
