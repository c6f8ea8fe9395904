// The selected notes, in the order in which they were selected. It holds exactly the library's notes whose `selected`
// flag is set. The gallery owns it, and a selection ends with its gallery.
#pragma once

#include "data/notes/note.h"

#include <QObject>

namespace pavilune::gallery {

class GridSelection : public QObject {
    Q_OBJECT

public:
    GridSelection();
    ~GridSelection() override;

    const NoteList& Notes() const { return _notes; }
    bool IsEmpty() const { return _notes.empty(); }

    void Toggle(const NotePtr& note);
    void ClearSelection();

signals:
    void Changed();

private:
    /// Lets go of the notes that a command has unselected, or that have left the library.
    void Prune();

    NoteList _notes;
};

} // namespace pavilune::gallery
