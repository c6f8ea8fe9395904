// Opens a note in the page stack: its paper first, then one page for each file, of which only the first are read.
// SheetManager owns it, and runs each of its tasks in the note's turn.
#pragma once

#include "data/notes/note.h"
#include "platform/async/async.h"

#include <QObject>

namespace pavilune::editor {

class Cacher;
class NotePaper;
class OpenNote;
class SheetList;
class SheetTools;

class NoteLoader : public QObject {
    Q_OBJECT

public:
    NoteLoader(OpenNote& note, SheetList& list, NotePaper& paper, SheetTools& tools, Cacher& cacher)
        : _note(note), _list(list), _paper(paper), _tools(tools), _cacher(cacher)
    {}

    Task<> ClearAsync();
    Task<> InitializeAsync();
    Task<> NewAsync(NotePtr note);
    Task<> LoadAsync(NotePtr note);
    Task<> ImportFileAsync(NotePtr note, StorageFile file);

signals:
    void Interrupted();

private:
    /// Whether the user's cancel ends the reading of the first pages.
    enum class Stop { Never, OnCancel };

    void Clear();
    /// Pages from `fromElsewhere` files take the colours that show on the note's paper (Sheet::SetFileFromElsewhere).
    Task<> ShowAsync(NotePtr note, Stop stop, bool fromElsewhere = false);
    /// Emits Interrupted when the user has cancelled the progress dialog.
    bool StopsHere();

    OpenNote& _note;
    SheetList& _list;
    NotePaper& _paper;
    SheetTools& _tools;
    Cacher& _cacher;
};

} // namespace pavilune::editor
