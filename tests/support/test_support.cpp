/*
 * Lets plain synchronous test code wait for work that needs the event loop. Await() starts a
 * coroutine through RecordAsync() and has WaitUntil() turn the loop until the shared Outcome says
 * it has ended. The PrintTo() overloads give GoogleTest readable Qt values.
 */
#include "support/test_support.h"

#include "platform/error.h"

#include <QColor>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QRectF>
#include <QThread>

namespace {

template <typename T>
void PrintThroughQt(const T& value, std::ostream* out)
{
    *out << QDebug::toString(value).toStdString();
}

} // namespace

void PrintTo(const QString& text, std::ostream* out)
{
    PrintThroughQt(text, out);
}

void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    // Cut to 400 bytes, so that a mismatch in a large file stays readable.
    PrintThroughQt(bytes.left(400), out);
}

void PrintTo(const QPointF& point, std::ostream* out)
{
    PrintThroughQt(point, out);
}

void PrintTo(const QRectF& rect, std::ostream* out)
{
    PrintThroughQt(rect, out);
}

void PrintTo(const QColor& color, std::ostream* out)
{
    PrintThroughQt(color.name(QColor::HexArgb), out);
}

namespace pavilune::test {
namespace {

// Held by shared_ptr on both sides: if Await() gives up, a task that is still suspended can write
// here later.
struct Outcome {
    bool ended = false;
    std::exception_ptr failure;
};

Task<> RecordAsync(Task<> task, std::shared_ptr<Outcome> outcome)
{
    try {
        co_await task;
    } catch (...) {
        outcome->failure = std::current_exception();
    }
    // Set last, and after a failure too, because Await() reads the failure as soon as this is
    // true.
    outcome->ended = true;
}

} // namespace

StorageFolder Scratch()
{
    return StorageFolder(QDir::homePath()).CreateFolder("scratch");
}

bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit)
{
    const QDeadlineTimer deadline(limit);
    // The condition is tested before the deadline, so one that already holds succeeds even with a
    // limit of zero.
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QThread::usleep(200);
    }
    return true;
}

void Await(Task<> task)
{
    const auto outcome = std::make_shared<Outcome>();
    RecordAsync(std::move(task), outcome);
    if (!WaitUntil([&] { return outcome->ended; }, std::chrono::minutes(3)))
        throw Error("The awaited task never ended.");
    if (outcome->failure)
        std::rethrow_exception(outcome->failure);
}

} // namespace pavilune::test
