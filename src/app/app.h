// The running program: it makes sure that it is the only one, opens the window, and turns what the desktop says into
// suspension, resumption and the end. main() owns it.
#pragma once

#include "platform/async/async.h"
#include "platform/desktop/single_instance.h"
#include "platform/files/storage_item.h"

#include <QObject>

#include <memory>

namespace pavilune {

class MainPage;

class App : public QObject {
public:
    App();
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

    SingleInstance _instance;
    std::unique_ptr<MainPage> _window;
    bool _closing = false;
    bool _stopping = false;
};

} // namespace pavilune
