/*
 * Provides the clocks and waits that the figures are built from. RunUntil() turns the event loop
 * by hand and reports its longest pass, and Rest() uses it to wait out the worker threads. Screen
 * watches one widget for paint events, so that an action can be timed up to its repaint. A peak of
 * memory belongs to a whole process and covers all it did before, which is why InOwnProcess()
 * starts a new one.
 */
#include "bench/measure.h"

#include "platform/async/async.h"
#include "platform/error.h"
#include "support/test_support.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <QThreadPool>
#include <QWidget>

#include <algorithm>

namespace pavilune::bench {

namespace {

using namespace std::chrono_literals;

constexpr auto Patience = 2min;
constexpr auto RepaintPatience = 5s;
/// Longer than the view and the ink take to settle.
constexpr auto SettleTime = 250ms;
constexpr int PollMicroseconds = 100;

} // namespace

void Require(bool happened, const QString& failure)
{
    if (!happened)
        throw Error(failure);
}

double Time(const std::function<void()>& work)
{
    QElapsedTimer clock;
    clock.start();
    work();
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

double Median(std::vector<double> values)
{
    std::ranges::sort(values);
    // With 5 values both indices are 2; with 4 they are 1 and 2, and their mean is taken. An empty
    // list makes at() throw.
    return (values.at((values.size() - 1) / 2) + values.at(values.size() / 2)) / 2;
}

Ratio Compare(int rounds, const std::function<double()>& measured, const std::function<double()>& reference)
{
    std::vector<double> measurements;
    std::vector<double> references;
    // The sides take turns, so a machine that slows down midway affects both. Scroll() depends on
    // the reference coming first.
    for (int round = 0; round < rounds; ++round) {
        references.push_back(reference());
        measurements.push_back(measured());
    }
    return {Median(measurements), Median(references)};
}

double RunUntil(const std::function<bool()>& condition, const QString& awaited)
{
    const QDeadlineTimer deadline(Patience);
    double longest = 0;
    // Returns 0 without handling any event when the condition already holds.
    while (!condition()) {
        Require(!deadline.hasExpired(), "Waited in vain for " + awaited + '.');
        // The sleep is left out of the timed part, so it never counts as a stall.
        QThread::usleep(PollMicroseconds);
        longest = std::max(longest, Time([] {
                               QCoreApplication::processEvents();
                               QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                           }));
    }
    return longest;
}

void Rest()
{
    // What runs during the pause may start new workers, so the wait repeats until the pool is idle
    // after it.
    do {
        RunUntil([] { return QThreadPool::globalInstance()->activeThreadCount() == 0; }, "the workers to finish");
        test::Await(DelayAsync(SettleTime));
    } while (QThreadPool::globalInstance()->activeThreadCount() > 0);
}

double InOwnProcess(const QString& probe, const QString& argument)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Starts this same program again, with the environment of this process and so in its home
    // folder.
    process.start(QCoreApplication::applicationFilePath(), {"--probe", probe, argument});
    const bool ended = process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit;
    bool isNumber = false;
    // Extra output makes the conversion fail, and the probe with it.
    const double result = process.readAllStandardOutput().trimmed().toDouble(&isNumber);
    Require(ended && process.exitCode() == 0 && isNumber, QString("The probe \"%1\" failed.").arg(probe));
    return result;
}

double PeakMebibytes()
{
    QFile status("/proc/self/status");
    Require(status.open(QFile::ReadOnly), "The memory in use is unknown.");
    // Read in one go, because files in /proc report a size of zero. A line of \"VmHWM: 204800 kB\"
    // gives 200.
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    }
    throw Error("The peak of the memory in use is unknown.");
}

Screen::Screen(QWidget& widget)
{
    widget.installEventFilter(this);
}

double Screen::TimeRepaint(const std::function<void()>& action)
{
    // Cleared first, so that an earlier paint does not count. The action may also paint by itself,
    // and then the loop below does not run.
    _painted = false;
    const double time = Time([&] {
        action();
        const QDeadlineTimer deadline(RepaintPatience);
        // Gives up after five seconds, so a missing repaint ends in an error and not in a hang.
        while (!_painted && !deadline.hasExpired())
            QCoreApplication::processEvents();
    });
    Require(_painted, "Nothing was repainted.");
    return time;
}

bool Screen::eventFilter(QObject*, QEvent* event)
{
    // Noted just before the widget handles the event. The painting still falls within the measured
    // time, as processEvents() returns only after it.
    _painted = _painted || event->type() == QEvent::Paint;
    // False lets the event go on to the widget, which would not be painted otherwise.
    return false;
}

} // namespace pavilune::bench
