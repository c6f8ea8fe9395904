// A page's change tracker, which the page owns. Every change of the page's content raises one revision, and a save
// records the revision of its snapshot, so an edit can neither go unnoticed nor pass for saved.
#pragma once

#include "setting/settings_current.h"

#include <QObject>
#include <QScopedValueRollback>

namespace pavilune {

class Sheet;

class Status : public QObject {
    Q_OBJECT

public:
    /// All that decides what a page's file holds.
    struct State {
        quint64 revision = 0;
        int saveIndex = 0;
        PaperSettings paper;
    };

    explicit Status(const Sheet& sheet);

    /// Neither the content, nor the page's position, nor the note's paper differs from what was saved.
    bool IsUpToDate() const;
    bool PaperIsUpToDate() const;
    bool EntityIsUpToDate() const { return _saved.revision == _revision; }

    /// Counts as a change of the content, and restarts the autosave countdown. The page's layers call it themselves.
    void Invalidate();
    /// While the result lives, the layers are only taking in what the file holds already.
    [[nodiscard]] QScopedValueRollback<bool> IgnoreChanges() { return QScopedValueRollback(_ignoring, true); }

    State Current() const;
    void SetSaved(const State& state);
    /// The position that the page's file has now.
    void SetSavedIndex(int index) { _saved.saveIndex = index; }

signals:
    /// After every change and every save.
    void Changed();

private:
    const Sheet& _sheet;
    quint64 _revision = 0;
    State _saved;
    bool _ignoring = false;
};

} // namespace pavilune
