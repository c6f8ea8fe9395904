// Writes the changed pages of the open note, in page order. SheetManager owns it.
#pragma once

#include "editor/sheet_manager/save_result.h"
#include "platform/async/async.h"

#include <QObject>
#include <QPointer>
#include <QSet>

#include <exception>

namespace pavilune {
class Sheet;
}

namespace pavilune::editor {

class OpenNote;
class SheetList;
class SheetTools;

class SaveLoop : public QObject {
    Q_OBJECT

public:
    SaveLoop(OpenNote& note, SheetList& list, SheetTools& tools);

    bool IsUpToDate() const;
    /// One pass, which leaves the typing and the selection as they are.
    Task<> AutoSaveAsync();
    /// Ends the editing, and makes passes until nothing is unsaved or one has failed.
    Task<SaveResult> SaveAsync();
    /// The same for a job that has the note's turn already. `result` must outlive the task.
    Task<> SaveInTurnAsync(SaveResult* result);

signals:
    void SaveFailed(const QString& message);
    void NoteRenamedOnDisk();

private:
    Task<> TimedPassAsync();
    /// The result is the first failure; empty when there was none.
    Task<QString> PassAsync();
    Task<> SavePagesAsync();
    Task<> SaveSheetAsync(QPointer<Sheet> sheet);
    void Fail(const std::exception& failure);

    OpenNote& _note;
    SheetList& _list;
    SheetTools& _tools;
    QString _failure; ///< The first of the pass that is running.
    QSet<QString> _reportedCauses;
};

} // namespace pavilune::editor
