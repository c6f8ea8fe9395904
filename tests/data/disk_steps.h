// Lets a test act just before each system call by which the program changes or syncs files, on whichever thread.
#pragma once

#include <functional>

namespace pavilune::test {

class DiskSteps {
public:
    enum class Call { Rename, Other };
    /// Returns an errno for the call to fail with, or 0. Its own calls are not seen.
    using Observer = std::function<int(Call call, const char* from, const char* to)>;

    explicit DiskSteps(Observer observer);
    ~DiskSteps();

    DiskSteps(const DiskSteps&) = delete;
    DiskSteps& operator=(const DiskSteps&) = delete;
};

} // namespace pavilune::test
