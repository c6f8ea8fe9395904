#include "app/app.h"

#include "app/main_page.h"
#include "platform/async/polling.h"
#include "platform/desktop/stop_signals.h"
#include "platform/desktop/suspension.h"
#include "platform/error.h"
#include "platform/ui/overlay.h"
#include "platform/ui/page.h"
#include "services/dictionary.h"
#include "services/logging.h"
#include "services/message_service.h"
#include "services/progress.h"
#include "setting/setting.h"
#include "sheet/layers/ink_canvas_recycler.h"
#include "storage/temp_files.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QPointer>
#include <QScopeGuard>
#include <QSessionManager>
#include <QThreadPool>
#include <QTimer>

#include <cstdlib>
#include <functional>
#include <optional>
#include <utility>

namespace pavilune {
namespace {

using namespace std::chrono_literals;

Task<> ShowFailureAndExitAsync(QString message)
{
    qWarning().noquote() << message;
    co_await MessageService::ShowErrorAsync(message);
    QCoreApplication::exit(EXIT_FAILURE);
}

Task<> QuitAfterAsync(Task<bool> task, QPointer<QEventLoop> loop)
{
    co_await task;
    if (loop)
        QMetaObject::invokeMethod(loop, &QEventLoop::quit, Qt::QueuedConnection);
}

} // namespace

App::App(std::chrono::milliseconds stopLimit) : _stopLimit(stopLimit)
{
    _stopTimer.setSingleShot(true);
    connect(&_stopTimer, &QTimer::timeout, this, [] {
        Logging::Message("The save did not end within the stop limit");
        QCoreApplication::exit(EXIT_FAILURE);
    });
    // Queued, so that a failure never opens a dialog in the middle of an event or before there is a window.
    SetFailureHandler([this](const QString& message) {
        QMetaObject::invokeMethod(this, [message] { MessageService::ShowNoWait(message); }, Qt::QueuedConnection);
    });
}

App::~App()
{
    if (!QThreadPool::globalInstance()->waitForDone(int(_stopDeadline.remainingTime()))) {
        // A worker is past the limit: the program ends without it, and takes nothing from under it that it may use.
        Logging::Message("A worker was still busy at the end");
        SetFailureHandler(nullptr);
        Guarded(SettingsBase::Flush);
        (void)_window.release(); // NOLINT(bugprone-unused-return-value): left to the worker on purpose
        return;
    }
    SetFailureHandler(nullptr);
    _window.reset();
    Guarded(SettingsBase::Flush);
}

int App::Run(const StorageFile& file)
{
    std::optional<SingleInstance::Outcome> outcome;
    Guarded([&] { outcome = _instance.Claim(file.Path()); });
    if (outcome == SingleInstance::Outcome::HandedOver)
        return EXIT_SUCCESS;
    if (outcome == SingleInstance::Outcome::NoAnswer) {
        Spawn(ShowFailureAndExitAsync(Dictionary::GetString("AlreadyRunning")));
        return QCoreApplication::exec();
    }
    if (outcome == SingleInstance::Outcome::Claimed)
        Guarded(TempFiles::Initialize);

    const StopSignals stopSignals;
    connect(&stopSignals, &StopSignals::Received, this, [this] { Spawn(StopAsync()); });
    OnLaunched(file);
    return QCoreApplication::exec();
}

void App::OnLaunched(const StorageFile& file)
{
    _window = std::make_unique<MainPage>();
    connect(_window.get(), &MainPage::CloseRequested, this, [this] { Spawn(CloseAsync()); });
    connect(_window.get(), &MainPage::Minimized, this, [this] { Spawn(SuspendAsync()); });
    connect(_window.get(), &MainPage::Restored, &Suspension::Instance(), &Suspension::Resume);
    connect(&_instance, &SingleInstance::Activated, this, &App::OnFileActivated);
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, &App::OnSessionEnding);
    connect(InkCanvasRecycler::Instance(), &InkCanvasRecycler::ShutDownRequested, this,
            [this] { Spawn(CloseAsync()); });
    Spawn(_window->StartAsync(file));
}

void App::OnFileActivated(const QString& path)
{
    _window->setWindowState(_window->windowState() & ~Qt::WindowMinimized);
    _window->raise();
    _window->activateWindow();
    if (!path.isEmpty())
        _window->OpenWith(StorageFile(path));
}

void App::OnSessionEnding()
{
    // The session manager takes the return from here to mean that everything is saved.
    QEventLoop loop;
    QTimer::singleShot(_stopLimit, &loop, &QEventLoop::quit);
    Spawn(QuitAfterAsync(SuspendAsync(), &loop));
    loop.exec();
    // The end of the session can still be called off.
    if (!_window->isMinimized())
        Suspension::Instance().Resume();
}

Task<bool> App::SuspendAsync()
{
    try {
        co_await Suspension::Instance().SuspendAsync(std::bind_front(&MainPage::SuspendingSaveAsync, _window.get()));
        Logging::Message("Suspended");
        co_return true;
    } catch (const std::exception& failure) {
        // The program may end before the dialog opens.
        qWarning().noquote() << MessageOf(failure);
        if (!dynamic_cast<const SaveFailure*>(&failure))
            ReportFailure(MessageOf(failure));
        co_return false;
    }
}

Task<> App::CloseAsync()
{
    if (_stopping || std::exchange(_closing, true))
        co_return;
    const QScopeGuard decided([this] { _closing = false; });
    // An import, an export or a move of the library is not left half done, and a note that is being opened is opened
    // whole: what was written on it while it came is kept.
    co_await WaitWhileAsync(Progress::IsOpen);

    _instance.SetListening(false);
    StartStopLimit();
    {
        const Progress::Scope busy;
        co_await SuspendAsync();
    }
    _instance.SetListening(!_stopping);
    // The user is there to answer what the page asks.
    if (!_stopping)
        _stopTimer.stop();
    const bool isConfirmed = co_await _window->ConfirmCloseAsync();
    if (!_stopping)
        _stopDeadline = isConfirmed ? QDeadlineTimer(_stopLimit) : QDeadlineTimer(QDeadlineTimer::Forever);
    if (isConfirmed)
        QCoreApplication::exit(EXIT_SUCCESS);
    else
        Suspension::Instance().Resume();
}

Task<> App::StopAsync()
{
    if (std::exchange(_stopping, true))
        co_return;
    _instance.SetListening(false);
    StartStopLimit();
    // The save takes its turn after the work in progress, and nobody may be there to answer what that asks.
    if (Progress::IsOpen() && Overlay::Top())
        Overlay::Top()->Close();
    QCoreApplication::exit(co_await SuspendAsync() ? EXIT_SUCCESS : EXIT_FAILURE);
}

void App::StartStopLimit()
{
    if (_stopTimer.isActive())
        return;
    _stopTimer.start(_stopLimit);
    _stopDeadline = QDeadlineTimer(_stopLimit);
}

} // namespace pavilune
