// The running program: it makes sure that it is the only one, opens the window, and turns what the desktop says into
// suspension, resumption and the end. main() owns it.
#pragma once

#include "platform/async/async.h"
#include "platform/desktop/single_instance.h"
#include "platform/files/storage_item.h"

#include <QDeadlineTimer>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <memory>

namespace pavilune {

class MainPage;

class App : public QObject {
public:
    /// How long a save may hold up an end that nobody is there to watch.
    static constexpr std::chrono::milliseconds DefaultStopLimit = std::chrono::minutes(2);

    /// An end waits no longer than `stopLimit` for the save, and for the workers after it.
    explicit App(std::chrono::milliseconds stopLimit = DefaultStopLimit);
    ~App() override;

    /// Runs the program to its end, and gives its exit status. `file`, unless null, is opened as a new note.
    int Run(const StorageFile& file);

private:
    void OnLaunched(const StorageFile& file);
    void OnFileActivated(const QString& path);
    void OnSessionEnding();

    /// Saves the open note. A failure is shown, and gives false.
    Task<bool> SuspendAsync();
    /// At the user's wish, which the page in front may refuse.
    Task<> CloseAsync();
    /// At a signal, which nothing refuses.
    Task<> StopAsync();
    /// From now on, the end comes after the stop limit at the latest, with what has been written by then.
    void StartStopLimit();

    SingleInstance _instance;
    std::unique_ptr<MainPage> _window;
    bool _closing = false;
    bool _stopping = false;
    std::chrono::milliseconds _stopLimit;
    QTimer _stopTimer;
    QDeadlineTimer _stopDeadline = QDeadlineTimer::Forever;
};

} // namespace pavilune
