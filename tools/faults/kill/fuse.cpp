/*
 * Kills the process by a timer or at a counted disk step: Light arms both, and the rename and
 * fsync defined here count one step before and one after their system call.
 */
#include "faults/kill/fuse.h"

#include "platform/error.h"

#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <ctime>

namespace pavilune::faults::Fuse {
namespace {

using namespace std::chrono;

std::atomic<int> steps = 0;
std::atomic<int> fatalStep = 0;
timer_t timer;
steady_clock::time_point lit;

void Step()
{
    // With 3 as the fatal step, the first call passes as steps 1 and 2, and the second is killed
    // before it reaches the kernel. Counting starts at 1, so 0 never matches.
    if (++steps == fatalStep)
        kill(getpid(), SIGKILL);
}

template <typename... Arguments>
int Stepped(long call, Arguments... arguments)
{
    Step();
    const long result = syscall(call, arguments...);
    Step();
    return static_cast<int>(result);
}

} // namespace

void Light(Length length)
{
    sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = SIGKILL;
    // 1500000 µs become 1 s and 500000000 ns; zero in both leaves the timer unarmed.
    const itimerspec time{.it_value = {.tv_sec = length.time / 1s, .tv_nsec = length.time % 1s / 1ns}};
    steps = 0;
    fatalStep = length.diskSteps;
    lit = steady_clock::now();
    if (timer_create(CLOCK_MONOTONIC, &event, &timer) != 0 || timer_settime(timer, 0, &time, nullptr) != 0)
        throw Error("There is no timer for the kill.");
}

Length Quench()
{
    timer_delete(timer);
    fatalStep = 0;
    return {duration_cast<microseconds>(steady_clock::now() - lit), steps};
}

} // namespace pavilune::faults::Fuse

// In this program these take the place of the C library's.

extern "C" int rename(const char* from, const char* to) noexcept
{
    return pavilune::faults::Fuse::Stepped(SYS_renameat2, AT_FDCWD, from, AT_FDCWD, to, 0);
}

extern "C" int fsync(int file)
{
    return pavilune::faults::Fuse::Stepped(SYS_fsync, file);
}
