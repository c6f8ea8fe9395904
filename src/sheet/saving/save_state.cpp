/*
 * Passes a save's progress to one shared bar, which Init has to set first.
 */
#include "sheet/saving/save_state.h"

#include <QPointer>
#include <QProgressBar>

namespace pavilune::SaveState {
namespace {

// Becomes null by itself when the bar is deleted, so later calls do nothing.
QPointer<QProgressBar> savingProgress;

} // namespace

void Init(QProgressBar* bar)
{
    savingProgress = bar;
}

void ProgressShow(int pageCount)
{
    if (!savingProgress)
        return;
    // A count of 0 makes Qt show a busy bar.
    savingProgress->setRange(0, pageCount);
    savingProgress->setValue(0);
    savingProgress->show();
}

void ProgressStep()
{
    if (savingProgress)
        savingProgress->setValue(savingProgress->value() + 1);
}

void ProgressHide()
{
    if (savingProgress)
        savingProgress->hide();
}

} // namespace pavilune::SaveState
