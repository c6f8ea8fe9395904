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

    /// What the end of the countdown does, at once: for a change that the pictures of all the pages show, which the
    /// page list and the gallery take from the files.
    void SaveNow();

signals:
    /// True once a timed save has lasted long enough to be noticed, false after every timed save. A command that is
    /// given during a quick one simply waits for its turn at the files.
    void SlowSaveChanged(bool slow);

private:
    Task<> SaveAsync();

    SheetManager& _sheets;
};

} // namespace pavilune::editor
