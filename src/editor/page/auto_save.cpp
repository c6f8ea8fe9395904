/*
 * Saves when the timer ticks and starts the countdown again afterwards. The timer pauses while the
 * system is suspended.
 */
#include "editor/page/auto_save.h"

#include "editor/sheet_manager/sheet_manager.h"
#include "platform/desktop/suspension.h"
#include "platform/ui/busy_ring.h"
#include "setting/settings.h"
#include "sheet/saving/save_timer.h"

#include <QPointer>
#include <QScopeGuard>
#include <QTimer>

namespace pavilune::editor {

AutoSave::AutoSave(SheetManager& sheets) : _sheets(sheets)
{
    SaveTimer::Initialize();
    connect(SaveTimer::Instance(), &SaveTimer::TimerTick, this, &AutoSave::SaveNow);
    connect(&Suspension::Instance(), &Suspension::Suspending, this, &SaveTimer::Suspend);
    connect(&Suspension::Instance(), &Suspension::Resumed, this, &SaveTimer::Resume);
}

AutoSave::~AutoSave()
{
    SaveTimer::Stop();
}

void AutoSave::SaveNow()
{
    const QWidget* window = _sheets.window();
    // Nothing is saved while the window is hidden or minimized; the countdown merely starts again.
    if (!window->isVisible() || window->isMinimized())
        SaveTimer::Start();
    else if (Settings::AutoSave() && !_sheets.IsUpToDate())
        Spawn(SaveAsync());
}

Task<> AutoSave::SaveAsync()
{
    const QPointer self(this);
    const SaveTimer::Hold noSecondSave;
    // Lives as long as the save, so one that ends within the delay never reports itself as slow.
    QTimer patience;
    patience.setSingleShot(true);
    patience.callOnTimeout(this, [this] { emit SlowSaveChanged(true); });
    patience.start(BusyRing::Delay);
    // Runs on success and on an exception alike. It goes through self, as the page may have been
    // destroyed during the save.
    const QScopeGuard done([self] {
        if (!self)
            return;
        // For a save that was put off or has failed.
        SaveTimer::Start();
        emit self->SlowSaveChanged(false);
    });
    co_await _sheets.AutoSaveAsync();
}

} // namespace pavilune::editor
