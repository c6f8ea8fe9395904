// What every test may use. main() gives each test an empty home folder of its own and an offscreen display,
// so no test touches the real settings, library, trash or clipboard.
#pragma once

#include "platform/async/async.h"
#include "platform/files/storage_item.h"

#include <QString>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <ostream>

void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QByteArray& bytes, std::ostream* out);
void PrintTo(const QPointF& point, std::ostream* out);
void PrintTo(const QRectF& rect, std::ostream* out);
void PrintTo(const QColor& color, std::ostream* out);

namespace pavilune::test {

/// An empty folder that lasts as long as the test.
StorageFolder Scratch();

/// Runs the event loop until `condition` holds. False when it never does.
[[nodiscard]] bool WaitUntil(const std::function<bool()>& condition,
                             std::chrono::milliseconds limit = std::chrono::seconds(60));

/// Runs the event loop until `task` ends, and rethrows its failure.
void Await(Task<> task);

template <typename T>
T Await(Task<T> task)
{
    const auto result = std::make_shared<std::optional<T>>();
    Await([](Task<T> awaited, std::shared_ptr<std::optional<T>> slot) -> Task<> {
        slot->emplace(std::move(co_await awaited));
    }(std::move(task), result));
    return std::move(**result);
}

} // namespace pavilune::test
