// The notes as a grid of covers under the headings of their groups. A tap opens a note, or selects it while any is
// selected. The grid keeps the same notes in view when its size or its content changes, and as much of the note last
// tapped as was in view.
#pragma once

#include "data/group_data.h"
#include "data/navigation.h"
#include "gallery/grid/note_delegate.h"
#include "gallery/grid/note_model.h"

#include <QListView>

#include <vector>

namespace pavilune::gallery {

class GridSelection;

class NoteGrid : public QListView {
    Q_OBJECT

public:
    explicit NoteGrid(GridSelection& selection);

    void SetGroups(const std::vector<GroupedNoteList>& groups);
    bool IsEmpty() const { return _model.rowCount() == 0; }
    /// Those that show at least in part, from the top.
    NoteList NotesInView() const;

    /// One without a note is the very top.
    Navigation::ScrollPosition Position() const { return _position; }
    void ScrollToPosition(const Navigation::ScrollPosition& position);
    /// Does nothing when no such group has notes.
    void ScrollToGroup(const QString& key);

    /// Also applies the setting for the thumbnail size.
    void doItemsLayout() override;

signals:
    void NoteOpened(const pavilune::NotePtr& note);
    /// By the user, not by one of the functions above.
    void Scrolled();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void updateGeometries() override;

private:
    /// Its row, or -1.
    int FirstNoteInView() const;
    /// The next row from `row` on, in steps of `step`, that holds a note. Invalid when there is none.
    QModelIndex NoteFrom(int row, int step) const;
    /// In the line of notes that lies nearest to `distance` above (`step` -1) or below (1) the current note, the note
    /// nearest to its column. The view itself would stop at a group that is too short to reach that column.
    QModelIndex NoteBeyond(int step, int distance) const;
    /// Scrolls as little as brings `part` of the current note, from its top, into view again.
    void KeepSeen(const QRect& part);
    void RememberPosition();
    void Activate(const NotePtr& note, bool toggles);
    /// Makes the note the current one, too.
    void Toggle(const NotePtr& note);

    GridSelection& _selection;
    NoteModel _model;
    NoteDelegate _delegate;
    Navigation::ScrollPosition _position;
    bool _arranging = false;
};

} // namespace pavilune::gallery
