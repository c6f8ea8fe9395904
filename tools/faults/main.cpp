// Does to the real program what life will do to it: kills it, takes its disk away, and pokes at it at random.

#include "faults/disk/disk.h"
#include "faults/kill/kill.h"
#include "faults/kill/victim.h"
#include "faults/monkey/monkey.h"
#include "faults/scratch_home.h"
#include "platform/desktop/application.h"

#include <QStringList>

#include <cstdlib>
#include <iostream>
#include <optional>

namespace {

using namespace pavilune;
using namespace pavilune::faults;

constexpr char Usage[] = R"(usage: faults kill [SEED [KILLS]]     kills the program while it changes files (200 times)
       faults disk                    saves to a full disk and to a read-only library
       faults monkey [SEED [EVENTS]]  sends random input to the window (100000 events)

Each runs without a display in a scratch home folder, and ends with status 1 after a finding.
The monkey is meant for the sanitized build, in the environment of the test preset "sanitize".
)";
constexpr int UsageStatus = 2;

/// 0 for what is no positive number.
int Number(const QStringList& arguments, int index, int fallback)
{
    // Text such as "abc" gives 0 and "-5" is raised to 0, which Run answers with the usage. Only
    // an argument that is absent takes the fallback.
    return index < arguments.size() ? std::max(arguments[index].toInt(), 0) : fallback;
}

int Run(int argc, char** argv)
{
    const QStringList arguments(argv, argv + argc);
    const QString command = arguments.value(1);
    const bool isChild = command == VictimCommand || command == SurvivorCommand;
    const int seed = Number(arguments, 2, 1);
    const int count = Number(arguments, 3, command == "kill" ? 200 : 100'000);
    // Child commands skip this check, because their argument 2 is a home folder and would be read
    // as seed 0.
    if (!isChild && (!QStringList{"kill", "disk", "monkey"}.contains(command) || seed == 0 || count == 0)) {
        std::cerr << Usage;
        return UsageStatus;
    }

    // The order matters: the disk is given the path of the home, the home is entered after that,
    // and only then does the application start. Destruction runs backwards, so the application
    // goes first and the home last.
    const ScratchHome home(isChild ? arguments.value(2) : QString());
    std::optional<SmallDisk> disk;
    if (command == "disk")
        disk.emplace(home.Path());
    home.Enter();
    const Application application(argc, argv);

    if (isChild)
        return command == VictimCommand ? RunVictim(arguments.mid(3)) : RunSurvivor();
    if (disk)
        return RunDiskFaults(*disk);
    return command == "kill" ? RunKills(seed, count) : RunMonkey(seed, count);
}

} // namespace

int main(int argc, char** argv)
{
    // Flushes after each output, so that a line already written is not lost in a buffer when the
    // process is killed.
    std::cout << std::unitbuf;
    try {
        return Run(argc, argv);
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
