// Answers the autosave countdown with the timed save. The editor page owns it.
#pragma once

#include "platform/async/async.h"

#include <QObject>

namespace pavilune::editor {

class SheetManager;

class AutoSave : public QObject {
    Q_OBJECT

public:
    explicit AutoSave(SheetManager& sheets);
    ~AutoSave() override;

signals:
    /// True before a timed save, false after it.
    void SavingChanged(bool saving);

private:
    void OnTimerTick();
    Task<> SaveAsync();

    SheetManager& _sheets;
};

} // namespace pavilune::editor
