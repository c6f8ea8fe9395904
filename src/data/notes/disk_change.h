// Keeps readings of the library's folders from seeing a change half done. For the UI thread.
#pragma once

#include "platform/async/async.h"
#include "platform/async/polling.h"

#include <chrono>
#include <type_traits>

namespace pavilune {

/// Lives for as long as notes are being renamed, moved, added or deleted on disk. Its holder must not read.
class [[nodiscard]] DiskChange {
public:
    DiskChange()
    {
        ++_running;
        ++_started;
    }
    ~DiskChange() { --_running; }

    DiskChange(const DiskChange&) = delete;
    DiskChange& operator=(const DiskChange&) = delete;

    /// Runs `read` on a worker between changes, and again when one has begun meanwhile.
    template <typename Read>
    static Task<std::invoke_result_t<Read&>> ReadBetweenAsync(Read read)
    {
        while (true) {
            co_await WaitWhileAsync([] { return _running > 0; }, std::chrono::milliseconds(5));
            const quint64 startedBefore = _started;
            auto result = co_await RunOnWorker(read);
            if (_started == startedBefore)
                co_return result;
        }
    }

private:
    static inline int _running = 0;
    static inline quint64 _started = 0;
};

} // namespace pavilune
