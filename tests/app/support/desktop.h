// The real program in a real window. Each Desktop has an X server and a window manager of its own, so tests may run
// side by side; the program shares the test's scratch home folder. Whatever fails to come about throws Error.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace pavilune::test {

/// Waits, without an event loop, until another process has brought about `condition`.
void Expect(const char* what, const std::function<bool()>& condition);

/// A process that never outlives its test. What it writes to standard error goes into the test's output.
class Process {
public:
    Process(const QString& program, const QStringList& arguments, const QString& display = {});
    ~Process();

    qint64 Id() const { return _process.processId(); }
    bool IsRunning();
    void Signal(int number) const;
    /// The exit status, or -1 when a signal killed it.
    int WaitForExit();
    /// All that it has written to standard output so far.
    QString Output();

private:
    QProcess _process;
    QString _output;
};

/// The path of the built program.
QString ProgramPath();

class Desktop {
public:
    Desktop();

    /// Starts the program past its first-run guide, without waiting for its window.
    std::unique_ptr<Process> Start(const QStringList& arguments = {}) const;
    /// The same, with the settings as they are.
    std::unique_ptr<Process> StartWithGuide(const QStringList& arguments = {}) const;
    /// Waits for the window of `program`, and gives its id for wmctrl and xdotool.
    QString WindowOf(Process& program) const;
    /// The same, once the window's title begins with `title` and a page counter: for the editor, once it shows that
    /// note, which it names from the moment it begins to open it.
    QString WindowOf(Process& program, const QString& title) const;
    /// Until `done`: a window that is only just coming up may still activate itself, which restores it.
    void Minimize(const QString& window, const std::function<bool()>& done) const;
    /// As the close button does. Gives the exit status.
    int Close(Process& program) const;
    /// Runs a tool such as xdotool on this desktop, and gives its output.
    QString Run(const QString& tool, const QStringList& arguments) const;

private:
    Process _server;
    QString _display;
    std::unique_ptr<Process> _windowManager;
};

/// What settings.ini holds on disk now. Empty for a missing key.
QString StoredSetting(const QString& key);

} // namespace pavilune::test
