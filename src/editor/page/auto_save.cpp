#include "editor/page/auto_save.h"

#include "editor/sheet_manager/sheet_manager.h"
#include "platform/desktop/suspension.h"
#include "setting/settings.h"
#include "sheet/saving/save_timer.h"

#include <QPointer>
#include <QScopeGuard>

namespace pavilune::editor {

AutoSave::AutoSave(SheetManager& sheets) : _sheets(sheets)
{
    SaveTimer::Initialize();
    connect(SaveTimer::Instance(), &SaveTimer::TimerTick, this, &AutoSave::OnTimerTick);
    connect(&Suspension::Instance(), &Suspension::Suspending, this, &SaveTimer::Suspend);
    connect(&Suspension::Instance(), &Suspension::Resumed, this, &SaveTimer::Resume);
}

AutoSave::~AutoSave()
{
    SaveTimer::Stop();
}

void AutoSave::OnTimerTick()
{
    const QWidget* window = _sheets.window();
    if (!window->isVisible() || window->isMinimized())
        SaveTimer::Start();
    else if (Settings::AutoSave() && !_sheets.IsUpToDate())
        Spawn(SaveAsync());
}

Task<> AutoSave::SaveAsync()
{
    const QPointer self(this);
    const SaveTimer::Hold noSecondSave;
    emit SavingChanged(true);
    const QScopeGuard done([self] {
        if (!self)
            return;
        // For a save that was put off or has failed.
        SaveTimer::Start();
        emit self->SavingChanged(false);
    });
    co_await _sheets.AutoSaveAsync();
}

} // namespace pavilune::editor
