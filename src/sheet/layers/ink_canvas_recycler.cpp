/*
 * Lends out ink canvases and takes them back for reuse, since the count of those created never
 * falls. A loan that ends runs Recycle, which strips the canvas and returns it to the pool;
 * GetCanvas creates a new one when the pool is empty.
 */
#include "sheet/layers/ink_canvas_recycler.h"

#include "platform/async/async.h"
#include "platform/ink/ink_canvas.h"
#include "services/message_service.h"

#include <QCoreApplication>
#include <QGraphicsScene>

namespace pavilune {
namespace {

// Counts of canvases.
constexpr int ScarceFrom = 24;
constexpr int ShutDownAt = 125;
constexpr int WarnAbove = 140;

Task<> ShutDownAsync()
{
    co_await MessageService::ShowErrorAsync(
        "Your are about to run out of memory.\nThe app will now save your work, then shut down.");
    emit InkCanvasRecycler::Instance()->ShutDownRequested();
}

} // namespace

InkCanvasRecycler::InkCanvasRecycler() : QObject(QCoreApplication::instance()) {}

InkCanvasRecycler::~InkCanvasRecycler() = default;

InkCanvasRecycler* InkCanvasRecycler::Instance()
{
    static auto* const instance = new InkCanvasRecycler;
    return instance;
}

InkCanvasRecycler::Loan InkCanvasRecycler::GetCanvas()
{
    InkCanvasRecycler& pool = *Instance();
    if (!pool._available.empty()) {
        Loan canvas(pool._available.front().release());
        pool._available.erase(pool._available.begin());
        return canvas;
    }

    // The count is tested before it grows: with 125 canvases, the next new one starts the
    // shutdown, once, as the count passes 125 a single time. From 141 on, each new one warns. A
    // canvas is handed out regardless.
    if (pool._counter > WarnAbove)
        MessageService::ShowNoWait(
            "Your are about to run out of memory.\nPlease, save your work then restart the app.");
    else if (pool._counter == ShutDownAt)
        Spawn(ShutDownAsync());
    ++pool._counter;
    return Loan(new InkCanvas);
}

void InkCanvasRecycler::Recycle::operator()(InkCanvas* canvas) const
{
    // Comes first, so that finishing and clearing the stroke sends no signals to the former
    // borrower.
    canvas->disconnect();
    canvas->FinishStroke();
    canvas->StrokeContainer().Clear();
    canvas->SetSize({});
    canvas->resetTransform();
    canvas->setParentItem(nullptr);
    if (canvas->scene())
        canvas->scene()->removeItem(canvas);
    Instance()->_available.emplace_back(canvas);
}

int InkCanvasRecycler::CountInUse()
{
    return Instance()->_counter - static_cast<int>(Instance()->_available.size());
}

bool InkCanvasRecycler::IsScarce()
{
    // With 30 created and 7 in the pool, 23 are in use, which is not yet scarce.
    return CountInUse() >= ScarceFrom;
}

} // namespace pavilune
