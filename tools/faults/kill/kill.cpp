/*
 * Kills operations on a sample library at random moments, and checks that a restart finds the old
 * state, the new one or, where the operation allows it, a mix of old and new pages. Each operation
 * first runs unharmed, which gives its time and disk steps; a trial turns a fraction of either
 * into a fuse. The operation and the restart run in child processes on the same temporary home
 * folder, so the kill spares this process. A trial that fails its check becomes a finding in the
 * final table.
 */
#include "faults/kill/kill.h"

#include "faults/kill/fuse.h"
#include "faults/kill/operations.h"
#include "faults/kill/victim.h"
#include "platform/error.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtConcurrentMap>

#include <csignal>
#include <cstdlib>
#include <iostream>

namespace pavilune::faults {
namespace {

constexpr int TrialsAtOnce = 4;
constexpr int AttemptsOfATrial = 30;

enum class Found { Old, New, Both, Fault };

struct Trial {
    int operation = 0;
    /// How far into the operation the kill falls, from 0 to 1.
    double moment = 0;
    bool byClock = false;
    // Stays so when Kill throws, which is how a trial comes to count as a finding.
    Found found = Found::Fault;
};

struct Answer {
    bool killed = false;
    QString line;
};

/// Throws Error when the child fails, or ends by another signal than SIGKILL.
Answer RunChild(const QStringList& arguments)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), arguments);
    child.waitForFinished(-1);
    // For a process that a signal has ended, QProcess gives the signal's number as the exit code.
    const Answer answer{.killed = child.exitStatus() == QProcess::CrashExit && child.exitCode() == SIGKILL,
                        .line = child.readAllStandardOutput().trimmed()};
    if (!answer.killed && (child.error() != QProcess::UnknownError || child.exitCode() != 0))
        throw Error(QString("%1 failed: %2\n%3").arg(arguments.first(), answer.line, child.readAllStandardError()));
    return answer;
}

/// A home folder with a copy of the sample library.
class Scene {
public:
    Scene()
    {
        QDirIterator files(Library::Root().Path(), QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            // The copy keeps its path relative to the home folder, so a child that has `_home` as
            // its home finds the library in the usual place.
            const QString copy = _home.filePath(QDir::home().relativeFilePath(files.next()));
            if (!QDir().mkpath(QFileInfo(copy).path()) || !QFile::copy(files.filePath(), copy))
                throw Error("Can't copy the sample library.");
        }
    }

    /// How long the operation took; nothing when the fuse has killed it.
    std::optional<Fuse::Length> Operate(int operation, Fuse::Length fuse) const
    {
        const Answer answer = RunChild({VictimCommand, _home.path(), QString::number(operation),
                                        QString::number(fuse.time.count()), QString::number(fuse.diskSteps)});
        if (answer.killed)
            return std::nullopt;
        const QStringList numbers = answer.line.split(' ');
        return Fuse::Length{std::chrono::microseconds(numbers.value(0).toInt()), numbers.value(1).toInt()};
    }

    Library::State Restart() const { return Library::FromText(RunChild({SurvivorCommand, _home.path()}).line); }

private:
    QTemporaryDir _home;
};

bool EachPageIsOldOrNew(Library::State state, const Library::State& after)
{
    for (const auto& [path, pages] : state.asKeyValueRange()) {
        for (int page = 0; page < pages.size(); ++page) {
            // Pages that still hold the old count get the new one in this copy, and then all must
            // match. If 11, 12 should become 16, 17, a state of 16, 12 passes and 16, 13 doesn't.
            if (pages[page] == SampleLibrary().value(path).value(page))
                pages[page] = after.value(path).value(page);
        }
    }
    return state == after;
}

Found Judge(const Library::State& state, const Operation& operation)
{
    // The old state is tried first, so an operation that changes nothing is judged Old, and
    // Rehearse rejects it.
    if (state == SampleLibrary())
        return Found::Old;
    if (state == operation.after)
        return Found::New;
    if (operation.pageByPage && EachPageIsOldOrNew(state, operation.after))
        return Found::Both;
    throw Error("The library holds " + Library::ToText(state));
}

/// Runs the operation to its end.
Fuse::Length Rehearse(int operation)
{
    const Scene scene;
    const Fuse::Length length = scene.Operate(operation, {}).value();
    if (Judge(scene.Restart(), Operations()[operation]) != Found::New)
        throw Error(QString("Left alone, \"%1\" changes nothing.").arg(Operations()[operation].name));
    return length;
}

Found Kill(const Trial& trial, Fuse::Length whole)
{
    for (int attempt = 0; attempt < AttemptsOfATrial; ++attempt) {
        Fuse::Length fuse;
        // The added 1 keeps the fuse off 0, which would mean no limit. With 8 disk steps, a moment
        // of 0.75 gives step 7, and moments from 0 to just below 1 give steps 1 to 8.
        if (trial.byClock)
            fuse.time = std::chrono::microseconds(1 + int(trial.moment * double(whole.time.count())));
        else
            fuse.diskSteps = 1 + int(trial.moment * whole.diskSteps);
        // Each attempt needs a fresh copy, as an operation that outran its fuse has already
        // changed the library.
        const Scene scene;
        const std::optional<Fuse::Length> quicker = scene.Operate(trial.operation, fuse);
        if (!quicker)
            return Judge(scene.Restart(), Operations()[trial.operation]);
        // The next fuse is cut from the run that has just finished: if that took 6000 µs instead
        // of 8000, a moment of 0.5 moves from 4001 to 3001.
        whole = *quicker;
    }
    throw Error("The operation always ends before the kill.");
}

void Report(const std::vector<Trial>& trials)
{
    const auto print = [&](const QString& name, const auto& counts) {
        QString row = name.leftJustified(10) + QString("%1").arg(std::ranges::count_if(trials, counts), 6);
        for (const Found found : {Found::Old, Found::New, Found::Both, Found::Fault}) {
            const auto matches = [&](const Trial& trial) { return counts(trial) && trial.found == found; };
            row += QString("%1").arg(std::ranges::count_if(trials, matches), 10);
        }
        std::cout << qPrintable(row) << '\n';
    };
    std::cout << "           kills       old       new  some new  findings\n";
    for (int operation = 0; operation < std::ssize(Operations()); ++operation)
        print(Operations()[operation].name, [operation](const Trial& trial) { return trial.operation == operation; });
    print("all", [](const Trial&) { return true; });
}

} // namespace

int RunKills(int seed, int count)
{
    // Comes first, because every Scene copies the library from this process's home folder.
    Library::Make(SampleLibrary());
    const int operations = static_cast<int>(Operations().size());
    std::vector<Fuse::Length> lengths;
    lengths.reserve(operations);
    for (int operation = 0; operation < operations; ++operation)
        lengths.push_back(Rehearse(operation));

    QRandomGenerator random(seed);
    std::vector<Trial> trials;
    trials.reserve(count);
    // The moments are drawn before the pool starts, so the same seed and count give the same
    // trials. With 4 operations, trials 0 to 3 go by disk steps, 4 to 7 by the clock, and so on in
    // turn.
    for (int number = 0; number < count; ++number)
        trials.push_back({number % operations, random.generateDouble(), number / operations % 2 == 1});

    QThreadPool pool;
    pool.setMaxThreadCount(TrialsAtOnce);
    // Each call writes only its own trial and just reads the lengths, so no lock is needed. The
    // Error is caught in here so that the other trials go on.
    QtConcurrent::blockingMap(&pool, trials, [&lengths](Trial& trial) {
        try {
            trial.found = Kill(trial, lengths[trial.operation]);
        } catch (const Error& failure) {
            std::cout << qPrintable(QString("FINDING: %1, killed at %2 of its %3: %4\n")
                                        .arg(Operations()[trial.operation].name, QString::number(trial.moment),
                                             trial.byClock ? "time" : "disk steps", MessageOf(failure)));
        }
    });
    Report(trials);
    return std::ranges::count(trials, Found::Fault, &Trial::found) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace pavilune::faults
