/*
 * Drives the program with random input through a chain of single-shot timers. Each turn of Act
 * lets the keeper look, prints its findings, refills the queue if it is empty and sends a burst
 * from it. The next turn is scheduled before the burst, so turns can also run inside the event
 * loop of a menu or dialog, and they all share the one queue. After enough events Finish takes
 * over the turns until the program is idle, checks the library and closes the window.
 */
#include "faults/monkey/monkey.h"

#include "app/main_page.h"
#include "faults/library.h"
#include "faults/monkey/keeper.h"
#include "faults/monkey/moves.h"
#include "faults/monkey/tally.h"
#include "faults/program.h"
#include "platform/error.h"
#include "platform/ui/overlay.h"
#include "platform/ui/page.h"
#include "sheet/saving/save_timer.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThreadPool>
#include <QTimer>

#include <cstdlib>
#include <deque>
#include <iostream>

namespace pavilune::faults {
namespace {

using namespace std::chrono_literals;

// Limits both an unbroken stretch of work and the closing of the window at the end.
constexpr auto LongestWork = 3min;
constexpr auto WaitForWork = 20ms;
constexpr int PatiencePercent = 94;
constexpr int InterruptionPercent = 8;
constexpr int ComparisonPercent = 10;
/// Real events come in bursts, with no painting between them.
constexpr int LongestBurst = 24;
constexpr int EventsBetweenReports = 10'000;

/// Whether the program is at work and asks nothing.
bool IsWorking()
{
    // A busy program with another overlay on top is waiting for an answer. It must count as not
    // working, or the monkey would mostly rest instead of giving one.
    return Program::IsBusy() && (!Overlay::Top() || Overlay::Top()->objectName() == "Progress");
}

const char* DeviceOf(const Input& input)
{
    using enum Input::Kind;
    // The kind is asked before the grip, because keys and wheels count as such whatever device
    // their grip names.
    if (input.kind == KeyDown || input.kind == KeyUp)
        return "key";
    if (input.kind == Wheel)
        return "wheel";
    return input.grip.device == PointerDevice::Pen     ? "pen"
           : input.grip.device == PointerDevice::Mouse ? "mouse"
                                                       : "touch";
}

const char* ScreenInFront()
{
    // Asked first, since a progress overlay is also something in front of the page.
    if (IsWorking())
        return "while busy";
    if (&Front() != Program::Window().CurrentPage())
        return "overlays and menus";
    return Program::Gallery() ? "gallery" : "editor";
}

/// Enough to outlast a good deal of deleting.
Library::State FirstLibrary()
{
    constexpr int Projects = 8;
    constexpr int ShortNotes = 32;
    Library::State state{{"Work/Trip", {30, 5, 0, 12, 3, 8, 1, 20}}, {"Work/Plan", {9, 4}}};
    // The notes go round the projects, four to each: note 13 becomes "p5/n13", as 13 % 8 is 5.
    for (int note = 0; note < ShortNotes; ++note)
        state[QString("p%1/n%2").arg(note % Projects).arg(note)] = {1, 2};
    return state;
}

class Monkey : public QObject {
public:
    Monkey(int seed, int events) : _dice(seed), _events(events)
    {
        // Unbuffered, so that the lines written before a crash are in the file.
        _log.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
        Schedule(0ms);
    }

    // A run that ends before Finish has done its checks fails, even without findings.
    bool HasSucceeded() const { return _finished && _findings == 0; }

private:
    void Schedule(std::chrono::milliseconds delay)
    {
        QTimer::singleShot(delay, this, [this] { Guarded([this] { Act(); }); });
    }

    void Act()
    {
        _keeper.Watch();
        ReportFindings();
        // Every turn that finds the program idle or asking moves the deadline on, so it expires
        // only after three minutes in which no turn did.
        if (!IsWorking())
            _stuck.setRemainingTime(LongestWork);
        if (_stuck.hasExpired()) {
            std::cout << "FINDING: the program stays busy\n";
            QCoreApplication::exit(EXIT_FAILURE);
        } else if (_inputs.empty() && _sent >= _events) {
            // The queue is empty here, so the last move has been played to its end. The total can
            // therefore go somewhat beyond _events.
            Finish();
        } else {
            // This must leave at least one input, because front() is read right after it.
            // ChooseMove sees to that by never returning an empty list.
            if (_inputs.empty())
                Plan();
            // Before anything is sent: an event that opens a menu does not return until a later one closes that.
            Schedule(_inputs.front().rest);
            SendBurst();
        }
    }

    void Plan()
    {
        if (_dice.Percent(ComparisonPercent))
            _keeper.CompareWithFiles();
        // While the program works, 94 of 100 plans just wait 20 ms; the others disturb it at work.
        Inputs inputs = IsWorking() && _dice.Percent(PatiencePercent) ? Gestures::Rest(WaitForWork) : ChooseMove();
        // A palm or a key in the middle of a drag.
        if (inputs.size() > 1 && _dice.Percent(InterruptionPercent)) {
            const Inputs other = ChooseMove();
            // The place is always inside the move, never before its first input or after its last.
            // With two inputs, a press and a release, it can only be 1.
            inputs.insert(inputs.begin() + _dice.Between(1, int(inputs.size()) - 1), other.begin(), other.end());
        }
        _inputs.assign(inputs.begin(), inputs.end());
    }

    Inputs ChooseMove()
    {
        // Each move is entered as often as its weight says, so an even draw from the lots follows
        // the weights.
        std::vector<const Move*> lots;
        for (const Move& move : MovesForFront())
            lots.insert(lots.end(), move.weight, &move);
        while (true) {
            const Move& move = *_dice.OneOf(lots);
            // An empty plan means another draw. The loop ends because the tables also hold moves
            // that need nothing on the screen, such as pressing a key.
            const Inputs inputs = move.plan(_dice);
            if (inputs.empty())
                continue;
            _tally.Count("Moves", move.name);
            // Written before the inputs are sent, so that after a crash the last line tells which
            // move was under way.
            Log(move, inputs.front());
            return inputs;
        }
    }

    void SendBurst()
    {
        for (int left = _dice.Between(1, LongestBurst); left > 0 && !_inputs.empty(); --left) {
            // Copied and taken off before sending: Send may run a nested event loop in which later
            // turns change this queue, and a reference into it would not survive that.
            const Input input = _inputs.front();
            _inputs.pop_front();
            // Read before sending, since the event itself may change what is in front.
            const char* screen = ScreenInFront();
            if (_hands.Send(input))
                Count(input, screen);
            // A rest follows its input, and Act reads it from the front of the queue. So a burst
            // stops before an input with a rest and again after it. For a press, a move with 50 ms
            // and a release, the first turn sends the press, the second the move, and the release
            // comes 50 ms later. It stops at a modal widget too, so that Watch can deal with it
            // first.
            if (input.rest > 0ms || (!_inputs.empty() && _inputs.front().rest > 0ms) ||
                QApplication::activeModalWidget())
                return;
        }
    }

    void Count(const Input& input, const char* screen)
    {
        _tally.Count("Events by device", DeviceOf(input));
        _tally.Count("Events by screen", screen);
        if (++_sent % EventsBetweenReports == 0)
            std::cout << _sent << " events\n";
    }

    void Log(const Move& move, const Input& first)
    {
        const QWidget* under = QApplication::widgetAt(first.at);
        const QString where = first.key != Qt::Key_unknown
                                  ? QKeySequence(QKeyCombination(first.grip.modifiers, first.key)).toString()
                              : under ? under->metaObject()->className() + (' ' + under->accessibleName())
                                      : QString();
        // All four values go in with one call, so a "%1" within a widget's name stays as it is.
        _log.write(QString("%1: %2, %3, %4\n").arg(QString::number(_sent), move.name, DeviceOf(first), where).toUtf8());
    }

    void ReportFindings()
    {
        for (const QString& finding : _keeper.TakeFindings()) {
            ++_findings;
            std::cout << "FINDING after " << _sent << " events: " << qPrintable(finding) << '\n';
        }
    }

    /// Backs out of whatever is open, and then ends the program as a user would.
    void Finish()
    {
        // One layer is closed per turn, the popup before the overlay beneath it.
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        else if (Overlay::Top() && !IsWorking())
            Overlay::Top()->Close();
        // A loop level above one means that a menu or dialog still runs its own loop below this
        // call, which has to return first.
        if (Overlay::Top() || Program::IsBusy() || SaveTimer::InProgress || QThread::currentThread()->loopLevel() > 1)
            return Schedule(WaitForWork);

        // Suspended before the check, so that the timer starts no save while the library is being
        // read.
        SaveTimer::Suspend();
        _keeper.CheckLibrary();
        ReportFindings();
        _tally.Print();
        std::cout << _sent << " events, " << _findings << " findings\n";
        // Set before closing, which may end the event loop; RunMonkey asks for it afterwards.
        _finished = true;
        Program::Window().close();
        QTimer::singleShot(LongestWork, this, [] { qFatal("FINDING: the window does not close"); });
    }

    Dice _dice;
    int _events;
    Hands _hands;
    Tally _tally;
    // Holds references to the dice and the tally, so it must be declared after both: it is then
    // made last and destroyed first.
    Keeper _keeper{_dice, _tally};
    QFile _log{QDir::home().filePath("moves.txt")};
    std::deque<Input> _inputs;
    QDeadlineTimer _stuck{LongestWork};
    int _sent = 0;
    int _findings = 0;
    bool _finished = false;
};

} // namespace

int RunMonkey(int seed, int events)
{
    std::cout << "A crash leaves the library and the list of moves in " << qPrintable(QDir::homePath()) << '\n';
    QThreadPool::globalInstance()->setExpiryTimeout(static_cast<int>(WorkerLife.count()));
    Library::Make(FirstLibrary());
    // Half of the runs begin with the first-run guide and an empty note.
    if (seed % 2 == 1)
        Program::Preset("Work/Trip");

    // Made only inside Run, because the tally and the keeper need the editor. If that callback
    // never runs, it stays empty and the run counts as failed.
    std::optional<Monkey> monkey;
    const int status = Program::Run([&] {
        SaveTimer::Initialize(QuickCountdown);
        monkey.emplace(seed, events);
    });
    return monkey && monkey->HasSucceeded() ? status : EXIT_FAILURE;
}

} // namespace pavilune::faults
