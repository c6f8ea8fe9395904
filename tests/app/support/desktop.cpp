/*
 * Starts processes, waits for them by polling and drives real windows through command line tools.
 * Expect repeats a condition until it holds, and throws once two minutes have passed. Process
 * wraps QProcess for use without an event loop: its methods make short waits of their own, in
 * which QProcess takes in output and notices an end. Desktop builds on both: it needs the X
 * server's display number before it can start the window manager, and then runs programs and tools
 * on that display.
 */
#include "app/support/desktop.h"

#include "editor/support/skip_guide.h"
#include "platform/error.h"
#include "platform/files/app_folders.h"

#include <QDeadlineTimer>
#include <QSettings>
#include <QThread>

#include <sys/prctl.h>

#include <csignal>
#include <functional>

namespace pavilune::test {
namespace {

/// Generous, for a sanitized build on a busy machine.
constexpr std::chrono::minutes Patience{2};
constexpr int PollMilliseconds = 20;
// How long a process may take to end after SIGTERM before the destructor kills it.
constexpr int EndMilliseconds = 5000;

} // namespace

// The condition is tried before the clock is looked at, so one that holds already costs no wait.
// What it throws passes through, which lets a caller give up early.
void Expect(const char* what, const std::function<bool()>& condition)
{
    const QDeadlineTimer deadline(Patience);
    while (!condition()) {
        if (deadline.hasExpired())
            throw Error(QString("Waited in vain for %1.").arg(what));
        QThread::msleep(PollMilliseconds);
    }
}

Process::Process(const QString& program, const QStringList& arguments, const QString& display)
{
    // The environment is the test's own without its display and session, so a process that gets no
    // `display` finds no screen, and one that gets it can't open its window on the developer's.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "SESSION_MANAGER"})
        environment.remove(name);
    if (!display.isEmpty()) {
        environment.insert("DISPLAY", display);
        environment.insert("QT_QPA_PLATFORM", "xcb");
    }
    _process.setProcessEnvironment(environment);
    _process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Runs in the child before the program is loaded. The kernel then kills the child when its
    // parent dies, which covers a test that crashes and runs no destructor.
    _process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    _process.start(program, arguments);
    if (!_process.waitForStarted(-1))
        throw Error(QString("Can't start %1: %2.").arg(program, _process.errorString()));
}

Process::~Process()
{
    // Asks first, then kills. With a process that has ended already, none of these calls waits.
    _process.terminate();
    if (!_process.waitForFinished(EndMilliseconds)) {
        _process.kill();
        _process.waitForFinished();
    }
}

bool Process::IsRunning()
{
    // Without an event loop, QProcess learns of the end only in a call that waits. The state would
    // otherwise stay at running.
    _process.waitForFinished(1);
    return _process.state() != QProcess::NotRunning;
}

void Process::Signal(int number) const
{
    // The id of a process that has ended is 0, which would mean the whole process group.
    if (Id() <= 0 || kill(pid_t(Id()), number) != 0)
        throw Error("The process has ended already.");
}

int Process::WaitForExit()
{
    Expect("the end of a process", [this] { return !IsRunning(); });
    return _process.exitStatus() == QProcess::NormalExit ? _process.exitCode() : -1;
}

QString Process::Output()
{
    // Takes in what has arrived by now. The text is added to what earlier calls read, so a caller
    // can look for words that came in pieces.
    _process.waitForReadyRead(1);
    return _output += QString::fromUtf8(_process.readAllStandardOutput());
}

QString ProgramPath()
{
    return PAVILUNE_PROGRAM;
}

Desktop::Desktop()
    : _server("Xvfb", {"-displayfd", "1", "-screen", "0", "1600x1000x24", "-nolisten", "tcp", "-noreset"})
{
    // With `-displayfd 1` the server picks a free display and writes its number to standard output
    // when it is ready. The line break shows that the number is complete: "99\n" becomes ":99".
    Expect("the X server", [this] { return _server.Output().endsWith('\n'); });
    _display = ':' + _server.Output().trimmed();
    // openbox runs the startup command once it is up, so "ready" is its sign. As the last member
    // it is destroyed before the server it depends on.
    _windowManager = std::make_unique<Process>("openbox", QStringList{"--startup", "echo ready"}, _display);
    Expect("the window manager", [this] { return _windowManager->Output().contains("ready"); });
}

std::unique_ptr<Process> Desktop::Start(const QStringList& arguments) const
{
    SkipGuide();
    return StartWithGuide(arguments);
}

std::unique_ptr<Process> Desktop::StartWithGuide(const QStringList& arguments) const
{
    return std::make_unique<Process>(ProgramPath(), arguments, _display);
}

QString Desktop::WindowOf(Process& program) const
{
    QString window;
    Expect("the program's window", [&] {
        // Ends the wait at once if the program has crashed, instead of after the full two minutes.
        if (!program.IsRunning())
            throw Error("The program has ended.");
        // Each line reads: id, desktop, process, host, title.
        for (const QString& line : Run("wmctrl", {"-lp"}).split('\n')) {
            // The columns are padded with spaces, which simplified() reduces to one each. In
            // "0x03a00007  0 4711 host Untitled" field 2 is then 4711. The empty last line gives
            // 0, which is no running process.
            const QStringList fields = line.simplified().split(' ');
            if (window.isEmpty() && fields.value(2).toLongLong() == program.Id())
                window = fields.first();
        }
        return !window.isEmpty();
    });
    return window;
}

QString Desktop::WindowOf(Process& program, const QString& title) const
{
    const QString window = WindowOf(program);
    // The " (" ends the title: "Trip" is not found in "Trip 2 (".
    Expect("the window's title", [&] { return Run("xdotool", {"getwindowname", window}).startsWith(title + " ("); });
    return window;
}

void Desktop::Minimize(const QString& window, const std::function<bool()>& done) const
{
    Expect("the effect of minimising", [&] {
        // Part of the condition, so the request goes out again at every poll until `done` holds.
        Run("xdotool", {"windowminimize", window});
        return done();
    });
}

int Desktop::Close(Process& program) const
{
    Run("wmctrl", {"-ic", WindowOf(program)});
    return program.WaitForExit();
}

QString Desktop::Run(const QString& tool, const QStringList& arguments) const
{
    // The tool's exit status is not looked at. One that fails gives whatever it printed, and the
    // polling callers above ask again.
    Process process(tool, arguments, _display);
    process.WaitForExit();
    return process.Output();
}

QString StoredSetting(const QString& key)
{
    return QSettings(AppFolders::ConfigPath() + "/settings.ini", QSettings::IniFormat).value(key).toString();
}

} // namespace pavilune::test
