#include "data/disk_steps.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <mutex>
#include <utility>

namespace pavilune::test {
namespace {

std::recursive_mutex mutex;
DiskSteps::Observer current;

/// Whether the call is to fail.
bool Observe(DiskSteps::Call call, const char* from = "", const char* to = "")
{
    const std::scoped_lock lock(mutex);
    if (!current)
        return false;
    DiskSteps::Observer observer = std::exchange(current, {});
    errno = observer(call, from, to);
    current = std::move(observer);
    return errno != 0;
}

} // namespace

DiskSteps::DiskSteps(Observer observer)
{
    const std::scoped_lock lock(mutex);
    current = std::move(observer);
}

DiskSteps::~DiskSteps()
{
    const std::scoped_lock lock(mutex);
    current = {};
}

} // namespace pavilune::test

// The linker prefers these to the C library's.
using Call = pavilune::test::DiskSteps::Call;
using pavilune::test::Observe;

extern "C" int rename(const char* from, const char* to) noexcept
{
    return Observe(Call::Rename, from, to) ? -1 : renameat(AT_FDCWD, from, AT_FDCWD, to);
}

extern "C" int mkdir(const char* path, mode_t mode) noexcept
{
    return Observe(Call::Other, path) ? -1 : mkdirat(AT_FDCWD, path, mode);
}

extern "C" int unlink(const char* path) noexcept
{
    return Observe(Call::Other, path) ? -1 : unlinkat(AT_FDCWD, path, 0);
}

extern "C" int fsync(int)
{
    // No test cuts the power, so none needs to wait for the disk.
    return Observe(Call::Other) ? -1 : 0;
}
